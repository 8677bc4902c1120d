// SPDX-License-Identifier: GPL-3.0-or-later
// The floor: the least a Qt Widgets program of klokkijken's shape costs. A maximised main
// window with a menu, and in front of it one more top-level window with a few labels and
// buttons. Nothing is drawn by hand, and it brings no pictures or fonts of its own, so what
// the game costs beyond this is the game's.
//
//     floor                    runs until closed
//     floor --exit-when-shown  ends once both windows have painted (for callgrind)

#include "firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include <cstring>
#include <memory>

int main(int argc, char **argv)
{
    const bool exitWhenShown = argc > 1 && std::strcmp(argv[1], "--exit-when-shown") == 0;
    QApplication app(argc, argv);

    std::unique_ptr<bench::ExitAfterFirstPaint> exitAfter;
    if (exitWhenShown)
        exitAfter = std::make_unique<bench::ExitAfterFirstPaint>(
            std::initializer_list<QString>{QStringLiteral("main"), QStringLiteral("front")});

    QMainWindow main;
    main.setObjectName(QStringLiteral("main"));
    main.setWindowTitle(QStringLiteral("floor"));
    QMenu *menu = main.menuBar()->addMenu(QStringLiteral("&Basis"));
    menu->addAction(QStringLiteral("&Start"));
    menu->addAction(QStringLiteral("&Stop"), &app, &QApplication::quit);
    auto *backdrop = new QWidget;
    backdrop->setAutoFillBackground(true);
    QPalette yellow = backdrop->palette();
    yellow.setColor(QPalette::Window, QColor(234, 226, 138));
    backdrop->setPalette(yellow);
    main.setCentralWidget(backdrop);

    QWidget front(nullptr, Qt::Window);
    front.setObjectName(QStringLiteral("front"));
    front.setWindowTitle(QStringLiteral("floor front"));
    front.setFixedSize(744, 448);
    const char *texts[] = {"Eerste regel", "Tweede regel", "Derde regel", "Vierde regel"};
    int y = 24;
    for (const char *text : texts) {
        auto *label = new QLabel(QString::fromLatin1(text), &front);
        label->setGeometry(24, y, 400, 32);
        y += 48;
    }
    auto *start = new QPushButton(QStringLiteral("Start"), &front);
    start->setGeometry(480, 360, 112, 48);
    auto *stop = new QPushButton(QStringLiteral("Stop"), &front);
    stop->setGeometry(608, 360, 112, 48);
    QObject::connect(stop, &QPushButton::clicked, &app, &QApplication::quit);

    // The same order as the game: the front window first, the backdrop after, the front one focused.
    front.show();
    main.showMaximized();
    front.raise();
    front.activateWindow();
    return app.exec();
}
