/*
 * Stacks blocks down the pages of a PDF by one running position, y_. Text, Lines and Table measure
 * their content in the PDF's own metrics and ask Take for that height; Take goes through Keep,
 * which turns the page, and Begin then resets y_ and paints the footer. Drawing has to follow
 * Take, since the place is not settled before. The painter must already be active on the writer,
 * as the constructor paints the first footer.
 */
#include "ui/ReportPages.h"

#include "ui/Tr.h"

#include <algorithm>

namespace {

// Above and below the text of a table's row: with the phase's row the inputs, the model's settings
// and the picture still fit on the first page.
constexpr double kRowPadding = 4.5;

} // namespace

QFont ReportFont(double points, bool bold, const char* family) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

TReportPages::TReportPages(QPdfWriter& pdf, QPainter& painter, QString footer, int pageCount)
    : pdf_(pdf), painter_(painter), footer_(std::move(footer)), pageCount_(pageCount) {
    // The writer already stands on its first page, so no newPage comes before this.
    Begin();
}

QRectF TReportPages::Take(double height) {
    Keep(height);
    const QRectF block(ReportMargin, y_, Width(), height);
    y_ += height;
    return block;
}

void TReportPages::Keep(double height) {
    // The second condition keeps a block higher than a page from leaving an empty page behind: at
    // the top, a new page would give no more room.
    if (y_ + height > pdf_.height() - ReportMargin && y_ > ReportMargin) {
        pdf_.newPage();
        Begin();
    }
}

void TReportPages::Heading(const QString& text, double points) {
    Space(points);
    Text(text, ReportFont(points, true));
    Space(3);
}

void TReportPages::Text(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font, &pdf_);
    const QRectF bound =
        metrics.boundingRect(QRectF(0, 0, Width(), 1e6), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    // The whole paragraph is one block, so it moves to the next page entire instead of being
    // split.
    const QRectF block = Take(bound.height() + 2);
    painter_.setFont(font);
    painter_.setPen(ReportInk);
    painter_.drawText(block, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
}

void TReportPages::Lines(const QStringList& lines) {
    const QFont font = ReportFont(8.5, false, ReportMonoFamily);
    const double height = LineSpacing(font);
    painter_.setFont(font);
    for (const QString& line : lines) {
        // A block for each line lets a long listing run on over a page break.
        const QRectF block = Take(height);
        painter_.setFont(font);
        painter_.setPen(ReportInk);
        painter_.drawText(block, Qt::AlignLeft | Qt::AlignVCenter, line);
    }
}

void TReportPages::Table(const QStringList& header, const QList<QStringList>& rows, const std::vector<double>& shares) {
    const QFont font = ReportFont(8.5), bold = ReportFont(8.5, true);
    const double line = QFontMetricsF(font, &pdf_).height();
    auto row = [&](const QStringList& cells, const QFont& f) {
        // As high as its highest cell: one line for most rows.
        const QFontMetricsF metrics(f, &pdf_);
        double height = line + kRowPadding;
        for (int i = 0; i < cells.size() && i < static_cast<int>(shares.size()); ++i) {
            // Three units stay free on either side of the text: a share of 0.09 of a width of 698
            // leaves 62.8 - 6 = 56.8.
            const double w = shares[i] * Width() - 6;
            if (metrics.horizontalAdvance(cells[i]) <= w) continue;
            height = std::max(height, metrics.boundingRect(QRectF(0, 0, w, 1e6), Qt::TextWordWrap, cells[i]).height() +
                                          kRowPadding);
        }
        const QRectF block = Take(height);
        painter_.setFont(f);
        painter_.setPen(ReportInk);
        double x = block.left();
        for (int i = 0; i < cells.size() && i < static_cast<int>(shares.size()); ++i) {
            const double w = shares[i] * block.width();
            const QRectF cell(x + 3, block.top(), w - 6, block.height());
            if (metrics.horizontalAdvance(cells[i]) <= w - 6)
                painter_.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, cells[i]);
            else
                painter_.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, cells[i]);
            x += w;
        }
        painter_.setPen(QPen(ReportGrid, 0.5));
        painter_.drawLine(block.bottomLeft(), block.bottomRight());
    };
    if (!header.isEmpty()) row(header, bold);
    for (const QStringList& cells : rows) row(cells, font);
}

void TReportPages::Begin() {
    ++page_;
    y_ = ReportMargin;
    // Saved and restored because a page can begin in the middle of a block's work. The footer
    // stands below the bottom margin and takes nothing from y_, so the page count in it cannot
    // move a page break.
    painter_.save();
    painter_.setFont(ReportFont(7.5));
    painter_.setPen(QColor(90, 90, 90));
    painter_.drawText(QRectF(ReportMargin, pdf_.height() - ReportMargin + 8, Width(), 20),
                      Qt::AlignRight | Qt::AlignTop,
                      footer_ + (pageCount_ > 0 ? Tr("ringvib", " — стр. %1 из %2").arg(page_).arg(pageCount_)
                                                : Tr("ringvib", " — стр. %1").arg(page_)));
    painter_.restore();
}
