// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frminfo.h"

#include "shell/logo.h"
#include "shell/navigation.h"
#include "ui/colors.h"
#include "ui/units.h"

#include <QFontMetrics>
#include <cmath>

namespace shell {

namespace {

const QColor paleYellow = ui::rgb(255, 255, 192);
const QString arial = QStringLiteral("Arial");

const QString slogan = QStringLiteral("Brimvola,educatieve software voor de basisschool");
const QString portalAddress = QStringLiteral("https://gratis.brimvola.example.org");

// The farewell lasts this many ticks; the next one ends the program.
constexpr std::int32_t lastTick = 150;

// Whole numbers the way the runtime stores a single into a long: halves to the even neighbour.
std::int32_t roundHalfEven(double value)
{
    const double down = std::floor(value);
    const double rest = value - down;
    double whole = down;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(down, 2.0) != 0.0))
        whole = down + 1.0;
    return std::int32_t(whole);
}

} // namespace

frminfo::frminfo(Screens &screens)
    : ui::Form(QStringLiteral("frminfo"), QString(), 10185, 5925, ui::FrameStyle::FixedDialogNoCaption)
    , m_screens(screens)
{
    setAccessibleName(QStringLiteral("Over Brimvola"));
    setSilent(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, ui::rgb(111, 111, 111));
    setPalette(p);
    // The screen sets no font of its own: the runtime's default, which the marquee measures blanks in.
    setFont(ui::layoutFont(QStringLiteral("MS Sans Serif"), 8.25));
    buildControls();
    connectHandlers();
}

void frminfo::buildControls()
{
    ProgressBar1 = new ui::ProgressBar(this, QStringLiteral("ProgressBar1"), 3240, 5280, 2775, 255);
    ProgressBar1->setAccessibleName(QStringLiteral("Voortgang"));

    StatusBar1 = new ui::StatusBar(this, QStringLiteral("StatusBar1"), 0, 5550, 10185, 375);
    StatusBar1->setAccessibleName(QStringLiteral("Statusbalk"));
    using Kind = ui::StatusBar::PanelKind;
    StatusBar1->addPanel(Kind::Text, 2000);
    StatusBar1->addPanel(Kind::Text, 3500);
    StatusBar1->addPanel(Kind::Date, 1200);
    StatusBar1->addPanel(Kind::Time, 1000);
    StatusBar1->addPanel(Kind::Text, 3000, QStringLiteral("Gratis software"), QStringLiteral("Gratis software"));

    Frame1 = new ui::Frame(this, QStringLiteral("Frame1"), 1560, 360, 7080, 4050);
    Frame1->setBackColor(paleYellow);
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);  // the etched edge of a frame without caption
    Frame1->setAccessibleName(QStringLiteral("Brimvola"));

    Timer1 = new ui::Timer(this, QStringLiteral("Timer1"), 75);

    auto credit = [this](const QString &name, int left, int top, int width, int height, const QString &caption,
                         double points, bool bold) {
        auto *label = new ui::Label(Frame1, name, left, top, width, height);
        label->setCaption(caption);
        label->setBackColor(paleYellow);
        label->setFontName(arial);
        label->setFontSize(points);
        label->setFontBold(bold);
        return label;
    };
    auto picture = [](QWidget *parent, const QString &name, int left, int top, int width, int height,
                      assets::Picture art) { return new ui::Image(parent, name, left, top, width, height, art); };

    // The author's name and three lines of his life.
    Lblwebinfo = credit(QStringLiteral("Lblwebinfo"), 4680, 3480, 2295, 255,
                        QStringLiteral("geboren 3 mei 1944, Zeeland"), 8.25, false);
    lbladres1 = credit(QStringLiteral("lbladres1"), 2640, 3240, 4335, 255,
                       QStringLiteral("onderwijzer en schoolhoofd, 40 jaar in de klas"), 8.25, false);
    lblmail = credit(QStringLiteral("lblmail"), 3840, 3720, 3135, 255,
                     QStringLiteral("onderwijzersakte, Middelburg 1965"), 8.25, false);
    Lblidee = credit(QStringLiteral("Lblidee"), 840, 3720, 1095, 255, QStringLiteral("Jelle Vos"), 9.75, false);
    imgjelo = picture(Frame1, QStringLiteral("imgjelo"), 240, 3480, 480, 480, assets::Picture::OldMan);
    imgjelo->setToolTipText(QStringLiteral("jelvos"));
    Imgzon = picture(Frame1, QStringLiteral("Imgzon"), 0, 720, 2520, 2610, assets::Picture::Sun);
    lblmening = credit(QStringLiteral("lblmening"), 3480, 2340, 3375, 360, QStringLiteral("software om te trainen"),
                       15.75, true);
    lblmening->setAlignment(ui::Label::Align::Right);
    // Both captions keep their trailing blank.
    lblinstituut = credit(QStringLiteral("lblinstituut"), 2520, 1440, 4245, 660, QStringLiteral("BRIMVOLA "), 27.75,
                          true);
    lblmemo = credit(QStringLiteral("lblmemo"), 2355, 720, 3255, 330, QStringLiteral("Voor jou gemaakt door "), 14.25,
                     true);

    Image4 = makeLogo(this, QStringLiteral("Image4"), 120, 4080);
    Image3 = makeLogo(this, QStringLiteral("Image3"), 8760, 4080);

    lblgeld = new ui::Label(this, QStringLiteral("lblgeld"), 1560, 4440, 7080, 735);
    lblgeld->setBackColor(ui::rgb(0, 0, 128));
    lblgeld->setForeColor(ui::rgb(255, 255, 255));
    lblgeld->setAlignment(ui::Label::Align::Centre);
    lblgeld->setFontName(arial);
    lblgeld->setFontSize(14.25);

    ui::ZOrder credits;
    credits << Lblwebinfo << lbladres1 << lblmail << Lblidee << imgjelo << Imgzon << lblmening << lblinstituut
            << lblmemo;
    credits.apply();
    ui::ZOrder order;
    order << ProgressBar1 << StatusBar1 << Frame1 << Image4 << Image3 << lblgeld;
    order.apply();
    // Nothing on this screen takes the focus: it has no buttons and cannot be answered.
}

void frminfo::connectHandlers()
{
    connect(Timer1, &ui::Timer::tick, this, &frminfo::Timer1_Timer);
}

void frminfo::Form_Load()
{
    // Both lines open with a blank; the address keeps one after it.
    lblgeld->setCaption(QStringLiteral(" Sinds mijn 60ste verjaardag is de software gratis") + QStringLiteral("\r\n")
                        + QStringLiteral(" via ") + portalAddress + QStringLiteral(" "));
    ProgressBar1->setMin(0);
    ProgressBar1->setMax(150);
    toonvoortgang(true);
    Timer1->setEnabled(true);
    StatusBar1->setPanelText(1, slogan);
    StatusBar1->setPanelTag(1, QString());
    centre();
}

void frminfo::Form_Activate()
{
    // telstand stays as it is: coming back to the screen neither restarts nor lengthens the farewell.
    ProgressBar1->setMin(0);
    ProgressBar1->setMax(150);
    toonvoortgang(true);
    Timer1->setEnabled(true);
}

void frminfo::toonvoortgang(bool tonen)
{
    if (tonen) {
        // Stays all zeros when the bar has no second panel: the progress bar is then docked with no size.
        ui::PixelRect rect;
        StatusBar1->partRect(1, rect);
        rect.top = roundHalfEven(ui::pixelsToTwips(rect.top));
        rect.left = roundHalfEven(ui::pixelsToTwips(rect.left));
        rect.bottom = roundHalfEven(ui::pixelsToTwips(rect.bottom) - rect.top);
        rect.right = roundHalfEven(ui::pixelsToTwips(rect.right) - rect.left);
        ProgressBar1->setParent(StatusBar1);
        ui::placeTwips(ProgressBar1, rect.left, rect.top, rect.right, rect.bottom);
        ProgressBar1->setVisible(true);
        ProgressBar1->setValue(0);
    } else {
        ProgressBar1->setParent(this);
        ProgressBar1->setVisible(false);
    }
}

void frminfo::Timer1_Timer()
{
    constexpr int marquee = 1;
    if (StatusBar1->panelTag(marquee) == QString()) {
        // Blanks to fill the panel, counted in the screen's font rather than the bar's, so the
        // slogan enters only roughly at the right edge.
        const double blank = ui::pixelsToTwips(QFontMetrics(font()).horizontalAdvance(QLatin1Char(' ')));
        const std::int32_t n = blank > 0 ? roundHalfEven(StatusBar1->panelWidth(marquee) / blank) : 0;
        const QString full = QString(n, QLatin1Char(' ')) + StatusBar1->panelText(marquee);
        StatusBar1->setPanelTag(marquee, full);
        StatusBar1->setPanelText(marquee, full);
    }
    const QString shown = StatusBar1->panelText(marquee);
    if (!shown.isEmpty())
        StatusBar1->setPanelText(marquee, shown.mid(1));
    else
        StatusBar1->setPanelText(marquee, StatusBar1->panelTag(marquee));

    ++telstand;
    if (telstand > lastTick) {
        Timer1->setEnabled(false);
        toonvoortgang(false);
        telstand = 0;
        // Hides the screen and ends the program; nothing may follow.
        m_screens.navigation().farewellEnded();
        return;
    }
    ProgressBar1->setValue(float(telstand));
}

} // namespace shell
