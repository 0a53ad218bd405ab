// Labels and pictures: drawn on their parent, below its windowed controls,
// opaque over their whole box.
#pragma once

#include "Controls.h"

#include <QLabel>
#include <QPixmap>

class TLabel : public TControlOf<QLabel>
{
public:
    explicit TLabel(QWidget* parent);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    bool IsWindowed() const override { return false; }
    void Load(const ControlRow& row) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FitText();

    bool autoSize_ = true;
    bool keepRightEdge_ = false;
    bool fitPending_ = false;  // a new caption while the label could not be seen
};

class TImage : public TControlOf<QLabel>
{
public:
    explicit TImage(QWidget* parent);
    bool IsWindowed() const override { return false; }
    void Load(const ControlRow& row) override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const char* picture_ = nullptr;  // a drawing of the window, by name
    bool icon_ = false;
    QPixmap drawn_;  // the picture as last drawn, for its size and density
};
