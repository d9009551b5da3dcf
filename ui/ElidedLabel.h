// A label of one line: a text too long for its width ends in "…", and the tooltip holds all of it,
// so that however much it says, the widgets below it keep their room.
#pragma once

#include <QLabel>
#include <QString>

class TElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit TElidedLabel(QWidget* parent);

    // The line to show (as much of it as fits) and the tooltip: the whole of it, in lines of its own.
    void SetLines(const QString& line, const QString& tooltip);
    // The text wrapped at word boundaries into at most this many lines, the last one ending in "…"
    // when the text needs more (1 at first: one line).
    void SetMaxLines(int lines);
    const QString& FullText() const { return full_; }

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Elide();

    QString full_;
    int maxLines_ = 1;
};
