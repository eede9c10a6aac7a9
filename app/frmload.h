#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <array>
#include <functional>

class Timer;

// The splash window: a frameless picture that plays seven frames back and
// forth, and asks for the main window to be loaded almost at once.
//
// The seven picture controls `back` are drawn by the window itself rather
// than being child widgets: showing a child widget starts the toolkit's
// accessibility bridge (a session-bus connection) before the window maps,
// which would hold up the splash's first appearance by several ms.
class FrmLoad final : public QWidget {
    Q_OBJECT
public:
    static constexpr int frameCount = 7;

    // loadMainWindow is asked on every tick of Timer1; loading a window that
    // already exists must do nothing.
    explicit FrmLoad(std::function<void()> loadMainWindow);
    ~FrmLoad() override;

    void Form_Load();
    void Timer1_Timer();
    void Timer2_Timer(int index);

    // Stops every timer and removes the window; nothing of it runs afterwards.
    void unload();

    Timer& Timer1() { return *timer1_; }
    Timer& Timer2(int index) { return *timer2_.at(static_cast<std::size_t>(index)); }
    int timer2Count() const;
    // A frame's picture (null until it first comes to the front) and its
    // place in the window.
    const QPixmap& picture(int frame) const { return back_.at(static_cast<std::size_t>(frame)).picture; }
    QRect frameGeometry(int frame) const { return back_.at(static_cast<std::size_t>(frame)).geometry; }
    // The frames from the back to the front; the last one is seen.
    const std::array<int, frameCount>& backToFront() const { return stacking_; }
    int frontFrame() const { return stacking_.back(); }
    int backFrame() const { return backFrame_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void bringToFront(int frame);
    void loadPicture(int frame);
    void showPicture(int frame, const QPixmap& picture);

    struct PictureControl {
        QPixmap picture;
        QRect geometry;
    };

    std::function<void()> loadMainWindow_;
    QPixmap background_;
    std::array<PictureControl, frameCount> back_{};
    // Created from the back: frames 1 to 6, then frame 0 in front.
    std::array<int, frameCount> stacking_{1, 2, 3, 4, 5, 6, 0};
    Timer* timer1_ = nullptr;
    std::array<Timer*, 2> timer2_{};
    int backFrame_ = 0;
};
