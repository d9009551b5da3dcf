// The main window: the picture on the left, the parameter boxes on the right, the frequency and
// pressure boxes with their step keys, the "Start" button and the hint for the result list.
#pragma once

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "ui/BackgroundJob.h"
#include "ui/FileSaving.h"
#include "ui/HelpWindow.h"
#include "ui/LB_Result.h"
#include "ui/PictureExport.h"
#include "ui/PictureMenu.h"
#include "ui/Report.h"
#include "ui/ResonanceWindow.h"
#include "view/CalcRun.h"
#include "view/CaseFile.h"
#include "view/DeformedShape.h"

// The picture: an image the drawings paint on, shown as it is.
class TPicture : public QWidget {
    Q_OBJECT

public:
    explicit TPicture(QWidget* parent);
    QImage image;
    // The run's picture with the moving ring over it, shown instead of image while showFrame is set.
    QImage frame;
    bool showFrame = false;
    // A fresh surface of the widget's current size.
    void Empty();

protected:
    void paintEvent(QPaintEvent* event) override;
};

class Tww : public QWidget, private TRunHost, private TLegend {
    Q_OBJECT

public:
    // Reports a failed run (title, message); replaceable so that tests never block on a dialog.
    using TReporter = std::function<void(const QString& title, const QString& message)>;

    explicit Tww(QWidget* parent = nullptr);
    ~Tww() override;

    void SetReporter(TReporter reporter) { reporter_ = std::move(reporter); }
    TCalcRun& Calc() { return calc_; }
    TSSS* ResultWindow() const { return SSS; }
    TResonanceWindow* ResonanceWindow() const { return RW; }
    THelpWindow* HelpWindow() const { return HW; }

    // Controls, named as in the design.
    QFrame* Pa;
    TPicture* Im;
    QWidget* cR;
    QCheckBox *cR0, *cRk, *cRn, *cRb;
    QGroupBox* GB;
    QLineEdit *e1, *e2, *e3, *e4, *e5, *e6, *e7;
    QLineEdit *Ew, *eT;
    QLabel *L1, *L2, *L3, *L4, *L5, *L6, *L7, *L8;
    QLabel* L9; // the hint for the moving ring (F6)
    QPushButton* bS;
    std::array<QCheckBox*, 4> DiagramBoxes;

    // Results and cases leaving the window (Unit1Files.cpp). Each reports its failure and returns
    // false; a file is replaced only when completely written.
    // Replaces the file dialogs of this window and of the result list and the resonance window.
    void SetFileAsker(TFileAsker asker);
    // The values the next run would read from the nine boxes, as a case file; a box the run would
    // refuse is reported instead.
    bool SaveCase(const QString& fileName);
    // The case's exact values into the nine boxes, then a run; a bad file changes nothing.
    bool OpenCase(const QString& fileName);
    // The picture of the last completed run, in the format of the name's ending (PictureFormats).
    bool SavePicture(const QString& fileName);
    // The colours of saved, copied and printed pictures, as chosen in the picture's menu.
    TPictureColours PictureColours() const { return pictureColours_; }
    // What the last completed run showed (empty width before the first one).
    const TPictureContent& ShownPicture() const { return shown_; }
    void CopyPicture();
    void PrintPicture();
    // The report of the last completed run as a PDF (Ctrl+R). What the resonance window has not
    // computed for that run yet is computed first, with the progress row and its cancel; the file is
    // written when all is there (reportFinished). False when there is no run to report.
    bool SaveReport(const QString& fileName);
    TBackgroundJob* ReportJob() const { return reportJob_; }
    // The moving ring over the picture (F6): on or off; while on, each run restarts it and a failed
    // run turns it off.
    bool Animating() const { return animationOn_; }
    void ToggleAnimation();
    // The frame at phase theta (rad) over the picture of the last run.
    void DrawAnimationFrame(double theta);
    bool AnimationTimerActive() const { return animationTimer_->isActive(); }
    const TDeformedShape& AnimationShape() const { return shape_; }

public slots:
    // The calculation run.
    void bSClick();

signals:
    // A report has been written (true), or it was cancelled or failed (false).
    void reportFinished(bool written);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void FormCreate();
    void FormShow();
    // Key preview: sees every key of the window before the focused control (the receiver). True
    // when used.
    bool FormKeyDown(QKeyEvent* event, QObject* receiver);
    // Enter in the frequency or pressure box: focus on "Start" and a run.
    bool eTKeyDown(QKeyEvent* event);
    // Enter on "Start" runs as Space does: a push button outside a dialog ignores it.
    bool bSKeyDown(QKeyEvent* event);
    void StepUp(QLineEdit* box);
    void StepDown(QLineEdit* box);
    void ShowResultList();
    void ShowResonanceWindow();
    // Runs one action of the calculation and reports its failure; a failure at a box puts the focus
    // there with its text selected.
    void Perform(const std::function<void(TCanvas&)>& action);

    // TRunHost
    std::string BoxText(TBox box) override;
    void SetBoxText(TBox box, const std::string& text) override;
    void FocusStart() override;
    TLegend& Legend() override { return *this; }
    // TLegend
    TLegendBox& Box(int i) override;
    void ShowPanel() override;

    QLineEdit* BoxWidget(TBox box) const;

    // The picture's context menu and the keys of saving, copying, printing and the case files.
    void CreateFileActions();
    // The state of a run that has just completed, for drawing its picture again.
    void KeepShownPicture();
    // The submenu of the picture's colours, and what the other entries of the picture's menu do.
    void CreateColoursMenu(const QString& text);
    void PictureMenuAction(TPictureAction action);
    // The nine boxes' values, or a message naming the box a run would refuse (the focus goes there).
    std::optional<TCaseValues> CaseFromBoxes();
    bool WriteCaseFile(const QString& fileName, const TCaseValues& values);
    TFileAsker fileAsker_;
    TPictureContent shown_;
    // The case file last opened or saved, and its values: a report names it while the run's inputs are
    // these.
    QString caseFile_;
    TCaseValues caseValues_{};
    TBackgroundJob* reportJob_ = nullptr;
    void CreateReportJob();
    void WriteReport(const QString& fileName, const TReportRun& run, const TReportResults& results,
                     const QDateTime& time);
    TPictureColours pictureColours_ = TPictureColours::ByUse;
    void CreateAnimation();
    // The shape of the last run, its first frame, and the timer when it moves.
    void StartAnimation();
    void StopAnimation();
    void AnimationAfterRun(bool succeeded);
    void AnimationTick();
    bool IsParameterBox(const QObject* object) const;

    TCalcRun calc_;
    TSSS* SSS;
    TResonanceWindow* RW;
    THelpWindow* HW;
    TReporter reporter_;
    bool shownOnce_ = false;
    std::array<std::unique_ptr<TLegendBox>, 4> legendBoxes_;

    bool lastRunSucceeded_ = false;
    bool animationOn_ = false;
    QTimer* animationTimer_ = nullptr;
    // The picture menu's entry of F6, ticked while the ring moves.
    QAction* animationAction_ = nullptr;
    QElapsedTimer animationClock_;
    TDeformedShape shape_;
    std::vector<TPixel> framePoints_;
};

// The virtual key of the main keyboard's "=" (187) and "-" (189) keys, whatever character they
// produce with the modifiers held; 0 for any other key, the numeric keypad included.
int MainKeyboardKey(const QKeyEvent* event);

// The step key of an event: the main keyboard's "=" or the keypad's "+" gives 187, the main
// keyboard's "-" or the keypad's "-" gives 189; 0 for any other key.
int StepKey(const QKeyEvent* event);

// The run's picture copied into frame (reusing its memory) with the moving ring at phase theta drawn
// over it.
void PaintAnimationFrame(const QImage& picture, QImage& frame, const TDeformedShape& shape, double theta,
                         std::string_view separator, std::vector<TPixel>& points);
