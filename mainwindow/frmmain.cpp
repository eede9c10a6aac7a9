#include "mainwindow/frmmain.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

#include "art/artview.h"
#include "mainwindow/design.h"
#include "mainwindow/menus.h"
#include "mainwindow/pointers.h"
#include "platform/filelistbox.h"
#include "platform/hotspotlabel.h"
#include "platform/linecontrol.h"
#include "platform/picture.h"
#include "platform/textbox.h"
#include "platform/timer.h"

FrmMain::FrmMain(const Platform& platform, SoundLibrary& sound, FrmMainHost host)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), platform_(platform), sound_(sound),
      host_(std::move(host)), skin_(QStringLiteral(":/skin/skin.png"))
{
    setWindowTitle(QStringLiteral("Quillfen Art Pack 01"));
    setWindowIcon(programIcon());
    setMouseTracking(true);
    setWindowSize(design::windowWidth, design::windowHeight);
    createControls();
    connectHandlers();
}

FrmMain::~FrmMain() = default;

void FrmMain::createControls()
{
    const DisplayScale& display = platform_.display;
    const QCursor hand = handPointer();
    auto picture = [&](QPointF at, const char* resource) {
        auto* p = new Picture(this, display, at, QPixmap(QString::fromLatin1(resource)));
        p->hide();
        return p;
    };
    auto label = [&](const TwipRect& rect, const QCursor& pointer) {
        return new HotspotLabel(this, display, rect, pointer);
    };
    auto line = [&](int number) {
        const design::LineDesign& d = design::lines[number - 1];
        return new LineControl(this, display, d.from, d.to, d.colour, d.penWidth);
    };

    // Created from the back of the stacking order to the front: a later
    // sibling lies in front of an earlier one.
    images_[2] = picture(design::infoHighlight, ":/skin/hover-info.png");
    labels_[4] = label(design::label5, hand);
    images_[1] = picture(design::musicHighlight, ":/skin/hover-music.png");
    images_[0] = picture(design::closeHighlight, ":/skin/hover-close.png");
    labels_[7] = label(design::label8, notAvailablePointer());
    sndOff_ = label(design::sndOff, hand);
    sndOff_->hide();
    sndOn_ = label(design::sndOn, hand);
    sndOn_->hide();
    labels_[3] = label(design::label4, hand);
    labels_[0] = label(design::label1, hand);
    labels_[1] = label(design::label2, hand);
    labels_[2] = label(design::label3, hand);
    for (int number = 1; number <= 10; ++number)
        lines_[static_cast<std::size_t>(number - 1)] = line(number);
    labels_[5] = label(design::label6, hand);
    labels_[6] = label(design::label7, hand);
    images_[3] = picture(design::contactHighlight, ":/skin/hover-contact.png");
    labels_[8] = label(design::label9, hand);
    cd_[0] = new Picture(this, display, design::disc, QPixmap(QStringLiteral(":/skin/disc-1.png")));
    cd_[1] = new Picture(this, display, design::disc, QPixmap(QStringLiteral(":/skin/disc-2.png")));
    lines_[10] = line(11);
    lines_[11] = line(12);
    animate_ = new Timer(this, design::animateInterval);
    text1_ = new TextBox(this, display, design::text1, QStringLiteral("Text1"));
    text1_->setReadOnly(true);
    file1_ = new FileListBox(this, display, design::file1, platform_.folders);
    file1_->hide();
    artArea_ = new ArtView(this, display, design::artArea);
    timer1_ = new Timer(this, design::timer1Interval);

    setTabOrder(artArea_, text1_);
    setTabOrder(text1_, file1_);
}

void FrmMain::connectHandlers()
{
    connectArtistHotspot(0, Label(1), &FrmMain::Label1_Click);
    connectArtistHotspot(1, Label(6), &FrmMain::Label6_Click);
    connectArtistHotspot(2, Label(7), &FrmMain::Label7_Click);
    connectArtistHotspot(3, Label(3), &FrmMain::Label3_Click);
    connectArtistHotspot(4, Label(2), &FrmMain::Label2_Click);

    connect(&Label(4), &PointerControl::clicked, this, &FrmMain::Label4_Click);
    connect(&Label(4), &PointerControl::mouseMove, this, [this] { showFunctionPicture(1); });
    for (HotspotLabel* musicArea : {&Label(8), sndOn_, sndOff_})
        connect(musicArea, &PointerControl::mouseMove, this, [this] { showFunctionPicture(2); });
    connect(&Label(5), &PointerControl::mouseMove, this, [this] { showFunctionPicture(3); });
    connect(&Label(9), &PointerControl::mouseMove, this, [this] { showFunctionPicture(4); });
    connect(&Label(5), &PointerControl::clicked, this, &FrmMain::Label5_Click);
    connect(&Label(9), &PointerControl::clicked, this, &FrmMain::Label9_Click);
    connect(sndOn_, &PointerControl::clicked, this, &FrmMain::sndOn_Click);
    connect(sndOff_, &PointerControl::clicked, this, &FrmMain::sndOff_Click);
    connect(&image(2), &PointerControl::clicked, &image(2), &QWidget::hide);

    connect(artArea_, &ArtView::clicked, this, &FrmMain::txtASCIIborder_Click);
    connect(artArea_, &ArtView::gotFocus, this, &FrmMain::txtASCIIborder_GotFocus);
    connect(artArea_, &ArtView::mouseMove, this, [this] { hoverReset(0); });

    connect(timer1_, &Timer::tick, this, &FrmMain::Timer1_Timer);
    connect(animate_, &Timer::tick, this, &FrmMain::animate_Timer);
}

void FrmMain::connectArtistHotspot(int hotspot, HotspotLabel& label, void (FrmMain::*click)())
{
    connect(&label, &PointerControl::mouseDown, this, [this, hotspot] { artistMouseDown(hotspot); });
    connect(&label, &PointerControl::mouseMove, this, [this, hotspot] { artistMouseMove(hotspot); });
    connect(&label, &PointerControl::mouseUp, this, [this, hotspot] { artistMouseUp(hotspot); });
    connect(&label, &PointerControl::clicked, this, click);
}

ArtView& FrmMain::txtASCIIborder(int index)
{
    return index == 0 ? *artArea_ : *lineBuffer_;
}

LineControl& FrmMain::line(int number)
{
    return *lines_.at(static_cast<std::size_t>(number - 1));
}

Picture& FrmMain::cd(int index)
{
    return *cd_.at(static_cast<std::size_t>(index - 1));
}

Picture& FrmMain::image(int number)
{
    return *images_.at(static_cast<std::size_t>(number - 2));
}

HotspotLabel& FrmMain::Label(int number)
{
    return *labels_.at(static_cast<std::size_t>(number - 1));
}

LineControl& FrmMain::upperLine(int hotspot)
{
    return line(2 * hotspot + 1);
}

LineControl& FrmMain::lowerLine(int hotspot)
{
    return line(2 * hotspot + 2);
}

std::string FrmMain::packPath(const std::string& name) const
{
    return host_.appFolder + '/' + name;
}

void FrmMain::setWindowSize(float width, float height)
{
    width_ = width;
    height_ = height;
    const TwipsPerPixel tpp = twipsPerPixel();
    setFixedSize(toPixel(width_, tpp.x), toPixel(height_, tpp.y));
}

void FrmMain::setWindowLeft(float left)
{
    move(toPixel(left, twipsPerPixel().x), y());
}

void FrmMain::setWindowTop(float top)
{
    move(x(), toPixel(top, twipsPerPixel().y));
}

void FrmMain::paintEvent(QPaintEvent*)
{
    // The skin is drawn at its own pixel size, whatever the display's scale.
    QPainter painter(this);
    painter.drawPixmap(0, 0, skin_);
}

void FrmMain::closeEvent(QCloseEvent* event)
{
    event->accept();
    Form_Unload();
}

void FrmMain::mousePressEvent(QMouseEvent* event)
{
    Form_MouseDown(toTwips(event->position(), twipsPerPixel()));
}

void FrmMain::mouseMoveEvent(QMouseEvent*)
{
    Form_MouseMove();
}

void FrmMain::mouseReleaseEvent(QMouseEvent*)
{
    Form_MouseUp();
}
