#pragma once

#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class Timer;

// The splash window: a frameless picture that plays seven frames back and
// forth, and asks for the main window to be loaded almost at once.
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
    QLabel& back(int index) { return *back_.at(static_cast<std::size_t>(index)); }
    // The frame that lies in front of the others.
    int frontFrame() const;
    int backFrame() const { return backFrame_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void bringToFront(int frame);
    void loadPicture(int frame);
    void showPicture(int frame, const QPixmap& picture);

    std::function<void()> loadMainWindow_;
    QPixmap background_;
    std::array<QLabel*, frameCount> back_{};
    Timer* timer1_ = nullptr;
    std::array<Timer*, 2> timer2_{};
    int backFrame_ = 0;
};
