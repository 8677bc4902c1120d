// SPDX-License-Identifier: GPL-3.0-or-later
// A visit's tally and what it leaves to practise: the kinds of mistakes missed most, a few at
// most, each once.

#include "testsupport.h"
#include "verder/telling.h"
#include "verder/zinnen.h"

using verder::Variant;
using verder::Vergissing;

Q_DECLARE_METATYPE(verder::Vergissing)

class tst_telling : public QObject {
    Q_OBJECT

private slots:
    // The rounds of a visit in order, right (Geen) or a kind of mistake, and the kinds the
    // summary names: most missed first, of two missed as often the one missed first.
    void practise_data()
    {
        QTest::addColumn<QList<Vergissing>>("rounds");
        QTest::addColumn<QList<Vergissing>>("named");
        using V = Vergissing;
        QTest::newRow("all right") << QList<V>{V::Geen, V::Geen} << QList<V>{};
        QTest::newRow("one kind, three times") << QList<V>{V::Buurstap, V::Geen, V::Buurstap, V::Buurstap}
                                               << QList<V>{V::Buurstap};
        QTest::newRow("as often: the one missed first")
            << QList<V>{V::UurErnaast, V::VoorOver, V::Geen} << QList<V>{V::UurErnaast, V::VoorOver};
        QTest::newRow("missed more, later") << QList<V>{V::Anders, V::VoorHalfOverHalf, V::VoorHalfOverHalf}
                                            << QList<V>{V::VoorHalfOverHalf, V::Anders};
        QTest::newRow("five kinds: the three missed most")
            << QList<V>{V::Anders, V::WijzersVerwisseld, V::UurErnaast, V::UurErnaast, V::UurwijzerOpGetal,
                        V::WijzersVerwisseld, V::UurwijzerOpGetal, V::UurwijzerOpGetal, V::VoorOver, V::Geen}
            << QList<V>{V::UurwijzerOpGetal, V::WijzersVerwisseld, V::UurErnaast};
    }
    void practise()
    {
        QFETCH(QList<Vergissing>, rounds);
        QFETCH(QList<Vergissing>, named);
        QWidget screen;
        verder::Telling telling(&screen, 0, 0, 3000, 400, Variant::Netherlands);
        for (const Vergissing kind : rounds)
            telling.tel(kind);
        QCOMPARE(telling.oefenen(), named);
        const int right = int(rounds.count(Vergissing::Geen));
        QCOMPARE(telling.goed(), right);
        QCOMPARE(telling.samenvatting(), verder::summary(right, int(rounds.size()), named, Variant::Netherlands));

        // A new visit starts from nothing.
        telling.wis();
        telling.tel(Vergissing::Anders);
        QCOMPARE(telling.oefenen(), QList<Vergissing>{Vergissing::Anders});
        QCOMPARE(telling.rondes(), 1);
    }
};

KLOK_TEST_MAIN(tst_telling)
#include "tst_telling.moc"
