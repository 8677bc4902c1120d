// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every picture the screens show, with the pixel size it is drawn at and the Dutch name a
// screen reader gives it. Screens ask for a picture by its entry here; the SVG is rendered
// once per size and pixel ratio.

#include <QPixmap>
#include <QSize>
#include <QString>
#include <array>
#include <string_view>

namespace assets {

enum class Picture {
    Dial,
    Wizard,
    Stop,
    Shuttle,
    ShuttleFront,
    Dog,
    OldMan,
    CoatOfArms,
    Emblem,
    Sun,
    Meisje,
    Wit,
    Chinees,
    Kleur,
    Kleur2,
    Kleur3,
};

struct Entry {
    Picture picture;
    std::string_view file;  // below :/art/
    int width;              // pixels
    int height;
    std::string_view what;  // what the artwork shows, for whoever draws it
    std::string_view name;  // what a screen reader calls it, in Dutch (UTF-8)
};

inline constexpr std::array<Entry, 16> catalogue{{
    {Picture::Dial, "dial.svg", 500, 485, "clock face", "wijzerplaat"},
    {Picture::Wizard, "wizard.svg", 32, 32, "program icon: wizard", "tovenaar"},
    {Picture::Stop, "stop.svg", 32, 32, "STOP sign", "STOP"},
    {Picture::Shuttle, "shuttle.svg", 32, 32, "space shuttle, nose up", "ruimteveer"},
    {Picture::ShuttleFront, "shuttle_front.svg", 32, 32, "space shuttle from the front", "ruimteveer van voren"},
    {Picture::Dog, "dog.svg", 32, 28, "running dog", "lopend hondje"},
    {Picture::OldMan, "oldman.svg", 32, 32, "old man with a staff", "oude man met een staf"},
    {Picture::CoatOfArms, "coatofarms.svg", 150, 180, "coat of arms", "wapenschild"},
    {Picture::Emblem, "emblem.svg", 109, 114, "school emblem", "schoolembleem"},
    {Picture::Sun, "sun.svg", 168, 174, "sun behind a cloud", "zon achter een wolk"},
    {Picture::Meisje, "meisje.svg", 200, 431, "girl with a crown", "meisje met een kroon"},
    {Picture::Wit, "wit.svg", 212, 275, "boy with an orange tie", "jongen met een oranje das"},
    {Picture::Chinees, "chinees.svg", 150, 388, "girl with a black bob", "meisje met zwart haar"},
    {Picture::Kleur, "kleur.svg", 250, 277, "boy raising his hand", "jongen die zijn vinger opsteekt"},
    {Picture::Kleur2, "kleur2.svg", 100, 319, "child in an orange robe", "kind in een oranje gewaad"},
    {Picture::Kleur3, "kleur3.svg", 227, 400, "girl in festive dress", "meisje in feestkleren"},
}};

const Entry &entry(Picture picture);
QSize size(Picture picture);
QString name(Picture picture);  // the Dutch name

// The picture at its natural size for a device pixel ratio; cached.
QPixmap pixmap(Picture picture, qreal devicePixelRatio = 1.0);

// Renders an SVG file (any path, also outside the resources) at a pixel size.
QImage renderFile(const QString &path, QSize size, qreal devicePixelRatio = 1.0);

// Makes the embedded fonts available; call once after the application object exists.
void registerFonts();

} // namespace assets
