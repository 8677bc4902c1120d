// SPDX-License-Identifier: GPL-3.0-or-later
#include "verder/frmminutenles.h"

#include "shell/navigation.h"
#include "ui/colors.h"
#include "verder/oordeel.h"

namespace verder {

namespace {

const QString makerAddress = QStringLiteral("https://brimvola.example.org");

ui::Image *makeDog(QWidget *screen, const QString &name, int left, int top)
{
    auto *dog = new ui::Image(screen, name, left, top, 480, 420, assets::Picture::Dog);
    dog->setToolTipText(makerAddress);
    dog->setAccessibleName(QStringLiteral("logo"));
    return dog;
}

} // namespace

frmminutenles::frmminutenles(shell::Screens &screens, Variant variant)
    : ui::Form(QStringLiteral("frmminutenles"), QStringLiteral("Leer de minuutwijzer"), 11880, 7935,
               ui::FrameStyle::Sizable)
    , m_screens(screens)
    , m_variant(variant)
{
    buildControls();
    connectHandlers();
    QWidget::setTabOrder(cmdstart, cmdeinde);
    cmdstart->setFocus();
}

frmminutenles::~frmminutenles() = default;

void frmminutenles::buildControls()
{
    cmdeinde = new ui::Button(this, QStringLiteral("cmdeinde"), 720, 6960, 1335, 855);
    cmdeinde->setBackColor(ui::rgb(128, 0, 0));
    cmdeinde->setPicture(assets::Picture::Stop);
    cmdeinde->setAccessibleName(QStringLiteral("Stop"));

    cmdstart = new ui::Button(this, QStringLiteral("cmdstart"), 6120, 6960, 1335, 855);
    cmdstart->setBackColor(ui::rgb(192, 0, 192));
    cmdstart->setPicture(assets::Picture::ShuttleFront);
    cmdstart->setAccessibleName(QStringLiteral("Volgende stap"));

    Shape3 = new ui::Shape(this, QStringLiteral("Shape3"), 7680, 120, 4095, 1215);  // outline only
    m_klok = std::make_unique<Wijzerklok>(this, 7575, 7935, eerstestap);
    Image3 = makeDog(this, QStringLiteral("Image3"), 11280, 7440);
    Image2 = makeDog(this, QStringLiteral("Image2"), 120, 7440);

    lblles2 = new ui::Label(this, QStringLiteral("lblles2"), 7560, 4560, 4215, 2295);
    lblles2->setForeColor(ui::rgb(255, 0, 0));
    lblles2->setFontName(QStringLiteral("Arial"));
    lblles2->setFontSize(26.25);
    lblles2->setFontBold(true);
    lblles2->setAlignment(ui::Label::Align::Centre);
    lblles2->setAccessibleDescription(QStringLiteral("digitale tijd"));

    lblles = new ui::Label(this, QStringLiteral("lblles"), 7560, 0, 4215, 4575);
    lblles->setForeColor(ui::rgb(0, 0, 255));
    lblles->setFontName(QStringLiteral("Arial"));
    lblles->setFontSize(18);
    lblles->setAlignment(ui::Label::Align::Centre);
    lblles->setAccessibleDescription(QStringLiteral("uitleg"));
    lblles->setReading(ui::Label::Reading::Whole);

    makeKwartvlakken(this, shapevlak);

    Wijzerklok &k = *m_klok;
    ui::ZOrder order;
    order << cmdeinde << cmdstart << Shape3 << k.Shape2 << k.lijnminuut << Image3 << Image2 << lblles2 << lblles
          << k.lijnuur << shapevlak << k.Image1 << k.Shape1;
    order.apply();
}

void frmminutenles::connectHandlers()
{
    connect(cmdstart, &ui::Button::clicked, this, [this] { cmdstart_Click(); });
    connect(cmdeinde, &ui::Button::clicked, this, [this] { cmdeinde_Click(); });
}

// ---- Events

void frmminutenles::Form_Load()
{
    teller = 0;
    centre();
}

void frmminutenles::Form_Activate()
{
    teller = 0;
    centre();
}

void frmminutenles::frameClose() { cmdeinde_Click(); }

void frmminutenles::cmdstart_Click()
{
    teller = std::int16_t(teller + 1);
    if (teller > stappen)
        teller = 1;
    toonstap();
}

void frmminutenles::cmdeinde_Click()
{
    // The menu is up before the screen is tidied, as in the hour lesson.
    m_screens.navigation().returnToMenu(*this);
    wisles();
    m_klok->zet(eerstestap);
    kleurKwart(0);
}

// ---- Operations

Time frmminutenles::tijdVanStap(int n)
{
    const int minutes = (eerstestap.hour % 12) * 60 + eerstestap.minute + (n - 1) * 5;
    const int hour = minutes / 60 % 12;
    return {hour == 0 ? 12 : hour, minutes % 60};
}

void frmminutenles::toonstap()
{
    wisles();
    const Time time = tijdVanStap(teller);
    m_klok->zet(time);
    kleurKwart(time.minute);
    lblles->setCaption(lines({QString(), QStringLiteral("het is "), phrase(time, m_variant), QString(),
                              QStringLiteral("de minuutwijzer staat "), QStringLiteral("op de %1 ").arg(minuteNumber(time.minute)),
                              QString(), QStringLiteral("dat is "), countingPoint(time, m_variant)}));
    lblles2->setCaption(lines({QString(), morningDigits(time), afternoonDigits(time)}));
}

void frmminutenles::wisles()
{
    lblles->setCaption(QString());
    lblles2->setCaption(QString());
}

void frmminutenles::kleurKwart(int minute)
{
    const int active = countingQuarter(minute);
    for (int Index = 1; Index <= 4; ++Index)
        shapevlak[Index]->setActive(Index == active);
}

} // namespace verder
