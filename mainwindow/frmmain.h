#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "music/soundlibrary.h"
#include "platform/platform.h"

class ArtView;
class FileListBox;
class HotspotLabel;
class LineControl;
class Menus;
class Picture;
class TextBox;
class Timer;

// What frmMain needs from the rest of the program.
struct FrmMainHost {
    // Folder that holds the program and the pack, as raw bytes.
    std::string appFolder;
    // Destroys the splash window; part of the hand-over.
    std::function<void()> destroySplash;
    // Ends the program at once.
    std::function<void()> endProgram;
};

// The skinned main window: every control of the design, the load handler and
// hand-over, closing, and the handlers of the art, look and music parts.
class FrmMain final : public QWidget {
    Q_OBJECT
public:
    FrmMain(const Platform& platform, SoundLibrary& sound, FrmMainHost host);
    ~FrmMain() override;

    // Lifecycle.
    void Form_Load();
    void Timer1_Timer();
    void Label4_Click();
    void Form_Unload();
    static bool fileExists(const std::string& path);

    // Art area and art menu.
    void fillBox(const std::string& path);
    void makeMenu(const std::string& n, float x, float y, const std::string& m);
    void Label1_Click();
    void Label6_Click();
    void Label7_Click();
    void Label3_Click();
    void Label2_Click();
    void Label5_Click();
    void Label9_Click();
    void txtASCIIborder_Click();
    void txtASCIIborder_GotFocus();
    const std::string& showingArtist() const { return showingArtist_; }
    const std::string& curNfo() const { return curNfo_; }
    void setCurNfo(const std::string& artist) { curNfo_ = artist; }

    // Hover highlighting.
    void buttonOver(int n, bool t, int i);
    bool buttonDown(int n) const { return buttonDown_.at(static_cast<std::size_t>(n)); }

    // Display-scale adaptation.
    void resizeItAll();

    // Music.
    void sndOn_Click();
    void sndOff_Click();
    SongHandle songHandle() const { return songHandle_; }
    void animate_Timer();
    int cdFrame() const { return cdFrame_; }

    // Window dragging state.
    bool dragging() const { return dragging_; }

    // Controls, by their design names.
    Timer& Timer1() { return *timer1_; }
    Timer& animate() { return *animate_; }
    ArtView& txtASCIIborder(int index);
    bool hasLineBuffer() const { return lineBuffer_ != nullptr; }
    FileListBox& File1() { return *file1_; }
    TextBox& Text1() { return *text1_; }
    LineControl& line(int number);
    Picture& cd(int index);
    Picture& image(int number);
    HotspotLabel& Label(int number);
    HotspotLabel& sndOn() { return *sndOn_; }
    HotspotLabel& sndOff() { return *sndOff_; }
    Menus* menus() { return menus_.get(); }

    // The window's size in twips.
    float twipsWidth() const { return width_; }
    float twipsHeight() const { return height_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void createControls();
    void connectHandlers();
    void connectArtistHotspot(int hotspot, HotspotLabel& label, void (FrmMain::*click)());
    void setWindowSize(float width, float height);
    void setWindowLeft(float left);
    void setWindowTop(float top);
    void handOver();
    void hoverReset(int picture);
    void showFunctionPicture(int picture);
    void artistMouseDown(int hotspot);
    void artistMouseMove(int hotspot);
    void artistMouseUp(int hotspot);
    void openArtistMenu(int hotspot);
    void Form_MouseDown(QPointF twips);
    void Form_MouseMove();
    void Form_MouseUp();
    void startMusicAtLoad();
    void showMusicState(bool playing);
    void ensureMenus();
    LineControl& upperLine(int hotspot);
    LineControl& lowerLine(int hotspot);
    std::string packPath(const std::string& name) const;
    TwipsPerPixel twipsPerPixel() const { return platform_.display.twipsPerPixel(); }

    Platform platform_;
    SoundLibrary& sound_;
    FrmMainHost host_;
    QPixmap skin_;
    float width_ = 0;
    float height_ = 0;

    Timer* timer1_ = nullptr;
    Timer* animate_ = nullptr;
    ArtView* artArea_ = nullptr;
    ArtView* lineBuffer_ = nullptr;
    FileListBox* file1_ = nullptr;
    TextBox* text1_ = nullptr;
    std::array<LineControl*, 12> lines_{};
    std::array<Picture*, 2> cd_{};
    std::array<Picture*, 4> images_{};
    std::array<HotspotLabel*, 9> labels_{};
    HotspotLabel* sndOn_ = nullptr;
    HotspotLabel* sndOff_ = nullptr;
    std::unique_ptr<Menus> menus_;

    bool readyToShow_ = false;
    std::string showingArtist_;
    std::string curNfo_;
    std::array<bool, 5> buttonDown_{};
    bool dragging_ = false;
    float grabX_ = 0;
    float grabY_ = 0;
    SongHandle songHandle_ = 0;
    int cdFrame_ = 1;
};
