/*
 * Builds the skinned main window and wires it together. The constructor makes every control
 * through createControls, then the behaviour objects that hold references to those controls, then
 * connects the controls' signals to them. The menus and the behaviours that answer them are made
 * later and only once, by ensureMenus. Qt's paint, close and mouse events are turned into the
 * Form_* handlers, which pass the pointer to the drag and hover behaviours.
 */
#include "mainwindow/frmmain.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include "art/artview.h"
#include "mainwindow/design.h"
#include "mainwindow/pointers.h"
#include "platform/filelistbox.h"
#include "platform/hotspotlabel.h"
#include "platform/linecontrol.h"
#include "platform/picture.h"
#include "platform/textbox.h"
#include "platform/timer.h"


// Members are built in their declaration order in the header, where controls_ comes before every
// behaviour. artistLines, line and the control pointers read controls_, so it must be filled
// first. hover_'s predicate reads music_, which is built after hover_, so hover_ must not call
// that predicate while it is being built.
FrmMain::FrmMain(const Platform& platform, SoundLibrary& sound, FrmMainHost host)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), platform_(platform), host_(std::move(host)),
      skin_(pngPicture(QStringLiteral(":/skin/skin.png"))),
      windowTwips_(*this, platform_.display, design::windowWidth, design::windowHeight), controls_(createControls()),
      artArea_(*controls_.txtASCIIborder, *controls_.Text1, platform_.memory),
      artSaving_(artArea_, *controls_.txtASCIIborder, platform_.saveDialog, platform_.messageBox, *this),
      packInfo_(artArea_, platform_.shell, packPath(design::infoFileName)),
      hover_(artistLines(),
             {*controls_.closeHighlight, *controls_.musicHighlight, *controls_.infoHighlight,
              *controls_.contactHighlight},
             [this] { return music_.state() != MusicState::unavailable; }),
      disc_(*controls_.cd[0], *controls_.cd[1], line(design::crossLines[0]), line(design::crossLines[1])),
      music_(sound, platform_.beeper,
             {*controls_.sndOn, *controls_.sndOff, *controls_.animate, line(design::crossLines[0]),
              line(design::crossLines[1])},
             packPath(design::musicFileName)),
      drag_(*this, windowTwips_, platform_.cursor, platform_.display, platform_.windows),
      scale_(controls_, windowTwips_, platform_.display),
      scaleChange_(controls_, windowTwips_, drag_, platform_.display, scale_),
      keyboard_(keyStops(), keyActions(), platform_.popupMenus)
{
    setWindowTitle(QStringLiteral("Quillfen Art Pack 01"));
    setWindowIcon(programIcon());
    setMouseTracking(true);
    connectHandlers();
    // A change of the display calls scaleChange_, which refits the controls and the window to the
    // new scale.
    platform_.display.watch(*this, [this] { scaleChange_.displayChanged(); });
    connectKeyboard();
    // The keys reach the window whichever control holds the focus: Text1,
    // or none.
    installEventFilter(this);
    controls_.Text1->installEventFilter(this);
}

// Members are destroyed in reverse declaration order, so the menu behaviours go before the
// behaviours and controls they refer to.
FrmMain::~FrmMain() = default;

// Each control is made at its design place, which it keeps, and joins the
// list of placed controls.
FrmMainControls FrmMain::createControls()
{
    const DisplayScale& display = platform_.display;
    const QCursor hand = handPointer();
    FrmMainControls c;
    // Returns the same pointer with its own type, so callers keep the concrete control type while
    // the control also joins placed.
    auto placed = [&c](auto* control) {
        c.placed.emplace_back(control);
        return control;
    };
    auto picture = [&](QPointF at, const char* resource) {
        return placed(new Picture(this, display, at, pngPicture(QString::fromLatin1(resource))));
    };
    // Hover pictures start hidden; the hover behaviour shows them.
    auto highlight = [&](QPointF at, const char* resource) {
        Picture* p = picture(at, resource);
        p->hide();
        return p;
    };
    auto label = [&](const TwipRect& rect, const QCursor& pointer, const char* accessibleName = "") {
        auto* l = placed(new HotspotLabel(this, display, rect, pointer));
        l->setAccessibleName(QString::fromUtf8(accessibleName));
        return l;
    };
    // number counts from 1, so line(1) reads design::lines[0].
    auto line = [&](int number) {
        const design::LineDesign& d = design::lines[number - 1];
        return placed(new LineControl(this, display, d.from, d.to, d.colour, d.penWidth));
    };

    // Created from the back of the stacking order to the front: a later
    // sibling lies in front of an earlier one.
    c.infoHighlight = highlight(design::infoHighlight, ":/skin/hover-info.png");
    c.labels[4] = label(design::label5, hand, "Pack information");
    c.musicHighlight = highlight(design::musicHighlight, ":/skin/hover-music.png");
    c.closeHighlight = highlight(design::closeHighlight, ":/skin/hover-close.png");
    // Label 8 is the music area while no music can play, so it carries the not-available pointer.
    c.labels[7] = label(design::label8, notAvailablePointer(), "Music unavailable");
    // Both music switches start hidden; at most one shows at a time, chosen by the music's state.
    c.sndOff = label(design::sndOff, hand, "Music off");
    c.sndOff->hide();
    c.sndOn = label(design::sndOn, hand, "Music on");
    c.sndOn->hide();
    c.labels[3] = label(design::label4, hand, "Close");
    c.labels[0] = label(design::label1, hand);
    c.labels[1] = label(design::label2, hand);
    c.labels[2] = label(design::label3, hand);
    for (int number = 1; number <= 10; ++number)
        c.lines[static_cast<std::size_t>(number - 1)] = line(number);
    c.labels[5] = label(design::label6, hand);
    c.labels[6] = label(design::label7, hand);
    c.contactHighlight = highlight(design::contactHighlight, ":/skin/hover-contact.png");
    c.labels[8] = label(design::label9, hand, "Contact");
    c.cd[0] = picture(design::disc, ":/skin/disc-1.png");
    // Made after disc-1 at the same place, so this frame lies in front of it.
    c.cd[1] = picture(design::disc, ":/skin/disc-2.png");
    c.lines[10] = line(11);
    c.lines[11] = line(12);
    // Timers have no place on the window, so they do not join placed.
    c.animate = new Timer(this, design::animateInterval);
    c.Text1 = placed(new TextBox(this, display, design::text1, QStringLiteral("Text1")));
    c.Text1->setReadOnly(true);
    // The focus rests here: a screen reader that lands on it says where it is.
    c.Text1->setAccessibleName(QStringLiteral("Art viewer, keyboard focus"));
    c.Text1->setAccessibleDescription(
        QStringLiteral("Nothing to type here; the artist buttons and the art area are in this window."));
    // The file list is never shown; it stays hidden in the window.
    c.File1 = placed(new FileListBox(this, display, design::file1));
    c.File1->hide();
    // Made last among the placed controls, so the art area lies in front of all of them.
    c.txtASCIIborder = placed(new ArtView(this, display, design::artArea));
    c.txtASCIIborder->setAccessibleName(QStringLiteral("Art area"));
    c.Timer1 = new Timer(this, design::timer1Interval);

    // Each artist label's number in design::artistHotspots counts from 1. packArtists must follow
    // the same hotspot order, so each label gets its own artist's name.
    for (int hotspot = 0; hotspot < design::artistHotspotCount; ++hotspot) {
        const PackArtist& artist = packArtists[hotspot];
        const std::string name = artistShownName(artist.menuName, artist.displayName);
        c.labels[static_cast<std::size_t>(design::artistHotspots[hotspot].label - 1)]->setAccessibleName(
            QString::fromStdString(name));
    }

    // Tab goes from the art area to Text1 and then to the hidden File1.
    setTabOrder(c.txtASCIIborder, c.Text1);
    setTabOrder(c.Text1, c.File1);
    return c;
}

std::vector<HotspotLines> FrmMain::artistLines()
{
    // One pair of upper and lower lines per artist hotspot, in design order, so a pair's index is
    // the hotspot number the hover behaviour receives.
    std::vector<HotspotLines> lines;
    for (const design::ArtistHotspotDesign& d : design::artistHotspots)
        lines.push_back({line(d.upperLine), line(d.lowerLine)});
    return lines;
}

std::vector<ArtistMenuPlace> FrmMain::artistMenuPlaces()
{
    std::vector<ArtistMenuPlace> places;
    for (int hotspot = 0; hotspot < design::artistHotspotCount; ++hotspot) {
        const design::ArtistHotspotDesign& d = design::artistHotspots[hotspot];
        const PackArtist& artist = packArtists[hotspot];
        // Each place holds the artist's names, the menu's pixel offset from the design and a
        // pointer to the hotspot's lower line.
        places.push_back({artist.menuName, artist.displayName, d.menuPixelsLeft, &line(d.lowerLine)});
    }
    return places;
}

// Every control's events are connected here, once, when the window is
// created. The menus' behaviours exist only from load to unload, so their
// events reach them only then.
void FrmMain::connectHandlers()
{
    connectFunctionHotspots();
    connectArtistHotspots();
    ArtView* artView = controls_.txtASCIIborder;
    // The art area's own signals go to the art area. Its clicks open the colour schemes, which
    // exist only while the menus do.
    connect(artView, &ArtView::gotFocus, this, [this] { artArea_.txtASCIIborder_GotFocus(); });
    connect(artView, &ArtView::mouseMove, this, pointerMove([this] { hover_.reset(); }));
    // Before the load handler and after unload, colourSchemes_ is null and the click does nothing.
    connect(artView, &ArtView::clicked, this, [this] {
        if (colourSchemes_)
            colourSchemes_->txtASCIIborder_Click();
    });
    connect(controls_.Timer1, &Timer::tick, this, &FrmMain::Timer1_Timer);
    connect(controls_.animate, &Timer::tick, this, [this] { disc_.animate_Timer(); });
}

void FrmMain::connectFunctionHotspots()
{
    // picture is captured by value, so each connection keeps its own hover picture.
    const auto showOnHover = [this](HotspotLabel& label, HoverPicture picture) {
        connect(&label, &PointerControl::mouseMove, this,
                pointerMove([this, picture] { hover_.overFunction(picture); }));
    };
    showOnHover(Label(4), HoverPicture::close);
    // All three music areas (the unavailable label and both switches) show the same music
    // highlight.
    for (HotspotLabel* musicArea : {&Label(8), controls_.sndOn, controls_.sndOff})
        showOnHover(*musicArea, HoverPicture::music);
    showOnHover(Label(5), HoverPicture::info);
    showOnHover(Label(9), HoverPicture::contact);

    connect(&Label(4), &PointerControl::clicked, this, &FrmMain::Label4_Click);
    connect(&Label(5), &PointerControl::clicked, this, [this] { packInfo_.Label5_Click(); });
    connect(&Label(9), &PointerControl::clicked, this, [this] { packInfo_.Label9_Click(); });
    connect(controls_.sndOn, &PointerControl::clicked, this, [this] { music_.sndOn_Click(); });
    connect(controls_.sndOff, &PointerControl::clicked, this, [this] { music_.sndOff_Click(); });
    connect(controls_.closeHighlight, &PointerControl::clicked, this, [this] { hover_.Image2_Click(); });
}

void FrmMain::connectArtistHotspots()
{
    for (int hotspot = 0; hotspot < design::artistHotspotCount; ++hotspot) {
        HotspotLabel* label = &Label(design::artistHotspots[hotspot].label);
        // hotspot is captured by value, so each label's handlers carry its own index.
        connect(label, &PointerControl::mouseDown, this, [this, hotspot] { hover_.artistMouseDown(hotspot); });
        connect(label, &PointerControl::mouseMove, this,
                pointerMove([this, hotspot] { hover_.artistMouseMove(hotspot); }));
        connect(label, &PointerControl::mouseUp, this, [this, hotspot] { hover_.artistMouseUp(hotspot); });
        connect(label, &PointerControl::clicked, this, [this, hotspot] {
            // Clicks that come before the menus exist, or after they are gone, are dropped.
            if (artistMenus_)
                artistMenus_->openArtistMenu(hotspot);
        });
    }
}

// Every pointer move over the window, its body or a control, comes through
// here: the pointer takes the highlight back from the keyboard, then the
// hover answers the move.
std::function<void()> FrmMain::pointerMove(std::function<void()> hoverAnswer)
{
    // The returned function owns a moved copy of hoverAnswer, so the caller's function may go out
    // of scope.
    return [this, hoverAnswer = std::move(hoverAnswer)] {
        keyboard_.pointerMoved();
        hoverAnswer();
    };
}

// The menus and the behaviours that answer them come into being together,
// when the load handler first refers to the menus.
void FrmMain::ensureMenus()
{
    // Repeated calls return at once, so the menus and their behaviours are made only once.
    if (menus_)
        return;
    menus_ = std::make_unique<Menus>();
    // Built after menus_, because it takes the art menu from it.
    artistMenus_ = std::make_unique<ArtistMenus>(menus_->art(), *controls_.File1, artArea_, *this, platform_,
                                                 host_.appFolder, artistMenuPlaces());
    colourSchemes_ = std::make_unique<ColourSchemes>(menus_->schemes(), *controls_.txtASCIIborder, platform_);
}

LineControl& FrmMain::line(int number)
{
    // Numbers count from 1. A number outside 1 to the line count, 0 included, makes at throw
    // std::out_of_range.
    return *controls_.lines.at(static_cast<std::size_t>(number - 1));
}

Picture& FrmMain::cd(int index)
{
    // index is 1 or 2, for the two disc frames.
    return *controls_.cd.at(static_cast<std::size_t>(index - 1));
}

Picture& FrmMain::image(int number)
{
    // The highlights are numbered from 2, so image(2) is the first entry of highlights().
    return *controls_.highlights().at(static_cast<std::size_t>(number - 2));
}

HotspotLabel& FrmMain::Label(int number)
{
    return *controls_.labels.at(static_cast<std::size_t>(number - 1));
}

std::string FrmMain::packPath(const std::string& name) const
{
    // Joins with a forward slash: an appFolder of "/opt/pack" and a name of "info.txt" give
    // "/opt/pack/info.txt".
    return host_.appFolder + '/' + name;
}

void FrmMain::paintEvent(QPaintEvent*)
{
    // The skin is drawn at its own pixel size, whatever the display's scale.
    QPainter painter(this);
    painter.drawPixmap(0, 0, skin_);
}

void FrmMain::closeEvent(QCloseEvent* event)
{
    // Accepting lets the close go ahead. The window is then hidden before any unload work starts.
    event->accept();
    // The window leaves the screen at once: shutting the sound down in the
    // unload handler waits for the audio thread to finish its buffers.
    hide();
    // Flushes the window system's pending requests, so the hide takes effect before Form_Unload
    // blocks on the sound.
    QGuiApplication::sync();
    Form_Unload();
}

void FrmMain::mousePressEvent(QMouseEvent* event)
{
    // The press position is converted to twips at the display's current scale, the unit the drag
    // keeps its grab point in.
    Form_MouseDown(toTwips(event->position(), platform_.display.twipsPerPixel()));
}

void FrmMain::mouseMoveEvent(QMouseEvent*)
{
    // Builds the wrapper and calls it at once, so a move over the window's body takes the
    // highlight from the keyboard, as a move over a control does.
    pointerMove([this] { Form_MouseMove(); })();
}

void FrmMain::mouseReleaseEvent(QMouseEvent*)
{
    Form_MouseUp();
}

void FrmMain::Form_MouseDown(QPointF twips)
{
    drag_.grab(twips);
}

void FrmMain::Form_MouseMove()
{
    // A move over the body clears any hover highlight before the drag follows the pointer.
    hover_.reset();
    drag_.follow();
}

void FrmMain::Form_MouseUp()
{
    drag_.release();
}
