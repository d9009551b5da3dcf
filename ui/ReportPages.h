// The report's pages: A4 at the picture's 96 dots per inch, blocks of text, lines and tables one below
// the other, each on a new page when it does not fit, with the footer on every page.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

// A4 at the picture's 96 dots per inch: the picture keeps its pixels, 646 of the 698 the margins leave.
inline constexpr int ReportDpi = 96;
inline constexpr double ReportMargin = 48;
inline const char* const ReportFontFamily = "DejaVu Sans";
inline const char* const ReportMonoFamily = "DejaVu Sans Mono";
inline const QColor ReportInk(0, 0, 0);
inline const QColor ReportGrid(150, 150, 150);

// The report's font of this size.
QFont ReportFont(double points, bool bold = false, const char* family = ReportFontFamily);

// The pages one after another: each block takes its height below the one before, on a new page when
// it does not fit.
class TReportPages {
public:
    // pageCount: the pages the report will have, for the footers' "из N" (0: not known).
    TReportPages(QPdfWriter& pdf, QPainter& painter, QString footer, int pageCount = 0);
    // The page being painted, from 1.
    int Page() const { return page_; }

    double Width() const { return pdf_.width() - 2 * ReportMargin; }
    QPainter& Painter() { return painter_; }

    // A block of this height, at the left margin.
    QRectF Take(double height);
    void Space(double height) { y_ += height; }
    // A new page unless this much still fits on the current one.
    void Keep(double height);
    double LineSpacing(const QFont& font) const { return QFontMetricsF(font, &pdf_).lineSpacing(); }

    void Heading(const QString& text, double points = 12);
    // A paragraph, wrapped at the text width.
    void Text(const QString& text, const QFont& font = ReportFont(9));
    // Lines of a fixed-width font, each on a line of its own.
    void Lines(const QStringList& lines);
    // A table with a bold header (none when empty); the columns' widths are shares of the text
    // width, and a cell too long for its column wraps onto more lines of its row.
    void Table(const QStringList& header, const QList<QStringList>& rows, const std::vector<double>& shares);

private:
    void Begin();

    QPdfWriter& pdf_;
    QPainter& painter_;
    QString footer_;
    double y_ = ReportMargin;
    int page_ = 0;
    int pageCount_ = 0;
};
