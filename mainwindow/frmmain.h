#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/catalogue/artarea.h"
#include "art/catalogue/artistmenus.h"
#include "art/catalogue/artsaving.h"
#include "art/catalogue/packinfo.h"
#include "look/colourschemes.h"
#include "look/discanimation.h"
#include "look/hover.h"
#include "mainwindow/controls.h"
#include "mainwindow/keyboardhighlight.h"
#include "mainwindow/menus.h"
#include "mainwindow/rescale.h"
#include "mainwindow/scalechange.h"
#include "mainwindow/windowdrag.h"
#include "music/musicswitches.h"
#include "platform/platform.h"
#include "platform/windowtwips.h"

// What frmMain needs from the rest of the program.
struct FrmMainHost {
    // Folder that holds the program and the pack, as raw bytes.
    std::string appFolder;
    // Destroys the splash window; part of the hand-over.
    std::function<void()> destroySplash;
    // Ends the program at once.
    std::function<void()> endProgram;
};

// The skinned main window. It creates every control of the design, owns the
// behaviour objects and routes each control's events to the behaviour that
// handles them; it performs its own life itself: the load handler, the
// hand-over from the splash window and closing.
//
// Where handlers live: the handler of a control's or menu item's event is a
// member of the behaviour object that answers it, mostly under the event's
// name (MusicSwitches::sndOn_Click; the five artist labels' clicks are
// ArtistMenus::openArtistMenu); the window's own events (Form_Load,
// Timer1_Timer, Label4_Click, Form_Unload, Form_Mouse*) are members of
// FrmMain.
class FrmMain final : public QWidget {
    Q_OBJECT
public:
    FrmMain(const Platform& platform, SoundLibrary& sound, FrmMainHost host);
    ~FrmMain() override;

    void Form_Load();
    void Timer1_Timer();
    void Label4_Click();
    void Form_Unload();

    // The behaviours. The menus and the behaviours that answer them exist
    // from the load handler until the window unloads; before and after,
    // their accessors give nullptr.
    ArtArea& artArea() { return artArea_; }
    ArtSaving& artSaving() { return artSaving_; }
    PackInfo& packInfo() { return packInfo_; }
    HoverFeedback& hover() { return hover_; }
    DiscAnimation& disc() { return disc_; }
    MusicSwitches& music() { return music_; }
    WindowDrag& drag() { return drag_; }
    DisplayScaleAdaptation& scale() { return scale_; }
    KeyboardHighlight& keyboard() { return keyboard_; }
    ArtistMenus* artistMenus() { return artistMenus_.get(); }
    ColourSchemes* colourSchemes() { return colourSchemes_.get(); }
    Menus* menus() { return menus_.get(); }

    // Controls, by their design names and numbers.
    Timer& Timer1() { return *controls_.Timer1; }
    Timer& animate() { return *controls_.animate; }
    ArtView& txtASCIIborder() { return *controls_.txtASCIIborder; }
    FileListBox& File1() { return *controls_.File1; }
    TextBox& Text1() { return *controls_.Text1; }
    LineControl& line(int number);
    Picture& cd(int index);
    Picture& image(int number);
    HotspotLabel& Label(int number);
    HotspotLabel& sndOn() { return *controls_.sndOn; }
    HotspotLabel& sndOff() { return *controls_.sndOff; }

    // The window's size in twips.
    float twipsWidth() const { return windowTwips_.width(); }
    float twipsHeight() const { return windowTwips_.height(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    FrmMainControls createControls();
    std::vector<HotspotLines> artistLines();
    std::vector<ArtistMenuPlace> artistMenuPlaces();
    void connectHandlers();
    void connectArtistHotspots();
    void connectFunctionHotspots();
    void connectKeyboard();
    std::function<void()> pointerMove(std::function<void()> hoverAnswer);
    std::vector<KeyStop> keyStops();
    KeyActions keyActions();
    HotspotLabel* musicSwitchShown();
    void ensureMenus();
    void handOver();
    void Form_MouseDown(QPointF twips);
    void Form_MouseMove();
    void Form_MouseUp();
    std::string packPath(const std::string& name) const;

    Platform platform_;
    FrmMainHost host_;
    QPixmap skin_;
    WindowTwips windowTwips_;
    FrmMainControls controls_;

    ArtArea artArea_;
    ArtSaving artSaving_;
    PackInfo packInfo_;
    HoverFeedback hover_;
    DiscAnimation disc_;
    MusicSwitches music_;
    WindowDrag drag_;
    DisplayScaleAdaptation scale_;
    ScaleChange scaleChange_;
    KeyboardHighlight keyboard_;
    std::unique_ptr<Menus> menus_;
    std::unique_ptr<ArtistMenus> artistMenus_;
    std::unique_ptr<ColourSchemes> colourSchemes_;

    bool readyToShow_ = false;
};
