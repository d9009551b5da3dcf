// The help window (F1 in the main window): the inputs with their units and defaults, the keys, what
// the picture and its legend show, the sign conventions, and the version and licence.
#pragma once

#include <QTextBrowser>
#include <QWidget>
#include <string>

class THelpWindow : public QWidget {
    Q_OBJECT

public:
    // The defaults are shown with the decimal separator the boxes use.
    explicit THelpWindow(const std::string& separator, QWidget* parent = nullptr);

    // Shows the window, or brings it to the front when it is shown.
    void Open();

    QTextBrowser* Text;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The whole help text as HTML.
QString HelpHtml(const std::string& separator);
