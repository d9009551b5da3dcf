/*
 * Keeps the full text apart from the text QLabel shows and cuts it anew whenever the text, the
 * line limit or the size changes, so words lost in a narrow label come back when it widens.
 */
#include "ui/ElidedLabel.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>

TElidedLabel::TElidedLabel(QWidget* parent) : QLabel(parent) {
    setWordWrap(false);
    // The layout disregards the text's width, and with the zero minimum width below a long text
    // cannot hold the window wide.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void TElidedLabel::SetLines(const QString& line, const QString& tooltip) {
    full_ = line;
    setToolTip(tooltip);
    Elide();
}

QSize TElidedLabel::minimumSizeHint() const { return QSize(0, QLabel::minimumSizeHint().height()); }

void TElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Elide();
}

void TElidedLabel::SetMaxLines(int lines) {
    maxLines_ = std::max(1, lines);
    Elide();
}

void TElidedLabel::Elide() {
    const int width = contentsRect().width();
    if (maxLines_ == 1) {
        setText(fontMetrics().elidedText(full_, Qt::ElideRight, width));
        return;
    }
    // The lines as a word-wrapping layout breaks them; the last allowed one takes the rest, elided.
    QTextLayout layout(full_, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1, width));
        // With a limit of 2, the first line is stored whole and the second takes everything left,
        // elided to the width; the loop then ends, since no text remains to lay out.
        if (lines.size() == maxLines_ - 1) {
            lines << fontMetrics().elidedText(full_.mid(line.textStart()).trimmed(), Qt::ElideRight, width);
            break;
        }
        lines << full_.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    setText(lines.join('\n'));
}
