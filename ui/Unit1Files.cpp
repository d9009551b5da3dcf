// The main window's ways out for results and cases: the picture saved, copied and printed, the case
// files written and read, and a case file dropped on the window.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgRenderer>

#include "ui/FileSaving.h"
#include "ui/PictureMenu.h"
#include "ui/SectionDialog.h"
#include "ui/Tr.h"
#include "ui/Unit1.h"
#include "ui/WindowTexts.h"
#include "view/CaseFile.h"
#include "view/ChoiceRules.h"
#include "view/NumberFormat.h"

namespace {

const char* const kCaseFilter = QT_TRANSLATE_NOOP("ringvib", "Расчёт ringvib (*.json);;Все файлы (*)");

// The one local file of a drag, or an empty name.
QString DroppedFile(const QMimeData* mime) {
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1) return {};
    const QUrl url = mime->urls().front();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace

void Tww::CreateFileActions() {
    for (const TPictureMenuEntry& entry : PictureMenu) {
        if (entry.separatorBefore) {
            auto* separator = new QAction(Im);
            separator->setSeparator(true);
            Im->addAction(separator);
        }
        if (entry.action == TPictureAction::Colours) {
            CreateColoursMenu(U(entry.text));
            continue;
        }
        auto* action = new QAction(U(entry.text), Im);
        action->setShortcut(QKeySequence(entry.keys));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, which = entry.action] { PictureMenuAction(which); });
        Im->addAction(action);
        if (entry.action == TPictureAction::Animation) {
            // F6 itself is a key of this window and of the resonance window alike (FormKeyDown); in the
            // main window the shortcut answers first, so the key toggles once either way.
            animation_->ShowStateIn(action);
        }
    }
    Im->setContextMenuPolicy(Qt::ActionsContextMenu);
    SSS->SetReporter([this](const QString& title, const QString& message) { reporter_(title, message); });
    setAcceptDrops(true);
    CreateReportJob();
}

void Tww::CreateReportJob() {
    // Over the top of the picture, where it is seen; it comes up only for a computation that takes a
    // while.
    reportJob_ = new TBackgroundJob(Tr("ringvib", "Отчёт:"), Pa);
    reportJob_->setObjectName("reportJob");
    reportJob_->setGeometry(6, 6, 420, 28);
    reportJob_->setAutoFillBackground(true);
    connect(reportJob_, &TBackgroundJob::cancelled, this, [this] { emit reportFinished(false); });
    connect(reportJob_, &TBackgroundJob::failed, this, [this](const QString& what) {
        reporter_(windowTitle(), Tr("ringvib", "Отчёт не записан: %1.").arg(what));
        emit reportFinished(false);
    });
}

bool Tww::SaveReport(const QString& fileName) {
    if (shown_.width <= 0) {
        reporter_(windowTitle(), Tr("ringvib", "Отчёта нет: ни один расчёт не завершён."));
        return false;
    }
    TReportRun run;
    run.params = shown_.params;
    run.diagrams = shown_.diagrams;
    run.phase = shown_.phase;
    run.separator = calc_.separator;
    run.project = reportFields_.project;
    run.author = reportFields_.author;
    run.checker = reportFields_.checker;
    run.curveRange = RW->CurveRangeFor(run.params);
    run.pressureRange = RW->pressureChart->PressureRangeFor(run.params);
    if (!caseFile_.isEmpty()) {
        TRingParams caseParams = run.params;
        SetCaseInputs(caseParams, case_);
        if (SameInputs(caseParams, run.params)) run.caseFile = caseFile_.toStdString();
    }
    // What the resonance window shows for this run is taken as it is; the rest is computed.
    TReportResults shown;
    shown.curve = RW->CompleteCurve(run.params, run.curveRange);
    shown.measured = RW->Measured();
    shown.trace =
        RW->pressureChart->CurrentTrace(run.params, run.curveRange.from, run.curveRange.to, run.pressureRange);
    if (shown.trace) shown.outOfPlaneTrace = RW->pressureChart->OutOfPlaneTrace();
    const QDateTime time = ReportTime();
    reportJob_->raise();
    reportJob_->Start(
        ExpectedReportSolves(run, shown),
        [this, run, shown, fileName, time](TSweepControl& control, const TBackgroundJob::TDeliver& deliver) {
            TReportResults results = CalculateReport(run);
            results.curve = shown.curve;
            results.trace = shown.trace;
            results.outOfPlaneTrace = shown.outOfPlaneTrace;
            results.measured = shown.measured;
            CompleteReport(run, results, &control);
            if (Cancelled(&control)) return;
            deliver([this, run, results = std::move(results), fileName, time] {
                WriteReport(fileName, run, results, time);
            });
        });
    return true;
}

void Tww::WriteReport(const QString& fileName, const TReportRun& run, const TReportResults& results,
                      const QDateTime& time) {
    QString reason;
    const bool written = SaveReportFile(fileName, run, results, time, reason);
    if (!written) reporter_(windowTitle(), SaveErrorMessage(fileName, reason));
    emit reportFinished(written);
}

QString Tww::SuggestedName(const char* ending) const {
    const TRingParams& params = shown_.width > 0 ? shown_.params : calc_.params;
    // The case's own name while the inputs are still the case's.
    if (!caseFile_.isEmpty()) {
        TRingParams caseParams = params;
        SetCaseInputs(caseParams, case_);
        if (SameInputs(caseParams, params)) return QFileInfo(caseFile_).completeBaseName() + ending;
    }
    return QString::fromStdString(SuggestedFileName(params, ending));
}

void Tww::PictureMenuAction(TPictureAction action) {
    switch (action) {
    case TPictureAction::SavePicture: {
        const QString name = AskFileName(this, fileAsker_, true, Tr("ringvib", "Сохранить рисунок"), PictureFilter(),
                                         SuggestedName(".png"));
        if (!name.isEmpty()) SavePicture(name);
        break;
    }
    case TPictureAction::CopyPicture:
        CopyPicture();
        break;
    case TPictureAction::Print:
        PrintPicture();
        break;
    case TPictureAction::Report: {
        const QString name = AskFileName(this, fileAsker_, true, Tr("ringvib", "Сохранить отчёт"),
                                         Tr("ringvib", "Отчёт PDF (*.pdf)"), SuggestedName(".pdf"));
        // The title block's fields, asked for once the name is chosen (not while the dialogs are
        // replaced).
        if (name.isEmpty() || (!fileAsker_ && !AskReportFields(this, reportFields_))) break;
        SaveReport(name);
        break;
    }
    case TPictureAction::Colours:
        break; // a submenu
    case TPictureAction::Animation:
        animation_->Toggle();
        break;
    case TPictureAction::ModelWindow:
        ShowModelWindow();
        break;
    case TPictureAction::PictureWindow:
        PW->Open(Im);
        break;
    case TPictureAction::SaveCase: {
        // A case the next run would refuse is reported before the dialog asks for a name.
        const std::optional<TCase> c = CaseFromBoxes();
        if (!c) return;
        const QString name = AskFileName(this, fileAsker_, true, Tr("ringvib", "Сохранить расчёт"), U(kCaseFilter),
                                         SuggestedName(".json"));
        if (!name.isEmpty()) WriteCaseFile(name, *c);
        break;
    }
    case TPictureAction::OpenCase: {
        const QString name = AskFileName(this, fileAsker_, false, Tr("ringvib", "Открыть расчёт"), U(kCaseFilter));
        if (!name.isEmpty()) OpenCase(name);
        break;
    }
    }
}

void Tww::CreateColoursMenu(const QString& text) {
    auto* menu = new QMenu(this);
    auto* group = new QActionGroup(menu);
    for (const TPictureColoursEntry& entry : PictureColoursEntries) {
        QAction* action = menu->addAction(U(entry.text));
        action->setCheckable(true);
        action->setChecked(entry.colours == pictureColours_);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, colours = entry.colours] { pictureColours_ = colours; });
    }
    auto* submenu = new QAction(text, Im);
    submenu->setMenu(menu);
    Im->addAction(submenu);
}

void Tww::SetFileAsker(TFileAsker asker) {
    fileAsker_ = asker;
    SSS->SetFileAsker(asker);
    RW->SetFileAsker(asker);
}

void Tww::KeepShownPicture() {
    shown_.params = calc_.params;
    shown_.nodes = calc_.solver.Nodes;
    shown_.phase = calc_.phase;
    shown_.phaseAngle = calc_.phaseAngle;
    for (int i = 0; i < 4; ++i) shown_.diagrams[i] = DiagramBoxes[i]->isChecked();
    shown_.width = Im->PictureSize().width();
    shown_.height = Im->PictureSize().height();
    shown_.separator = calc_.separator;
    shown_.legend = cR->geometry().translated(-Im->pos());
    for (int i = 0; i < 4; ++i) shown_.legendBoxes[i] = DiagramBoxes[i]->geometry();
}

bool Tww::SavePicture(const QString& fileName) { return SavePicture(fileName, shown_); }

bool Tww::SavePicture(const QString& fileName, const TPictureContent& content) {
    if (content.width <= 0) {
        reporter_(windowTitle(), Tr("ringvib", "Рисунка ещё нет: ни один расчёт не завершён."));
        return false;
    }
    const std::optional<TPictureFormat> format = PictureFormatOf(fileName);
    if (!format) {
        reporter_(windowTitle(), UnknownEndingMessage(fileName, PictureFormatList()));
        return false;
    }
    const bool forPaper = PictureFormats[static_cast<int>(*format)].forPaper;
    QString reason;
    if (SavePictureFile(fileName, *format, content, PicturePalette(pictureColours_, forPaper), reason)) return true;
    reporter_(windowTitle(), SaveErrorMessage(fileName, reason));
    return false;
}

void Tww::CopyPicture() { CopyPicture(shown_); }

void Tww::CopyPicture(const TPictureContent& content) {
    if (content.width > 0)
        QApplication::clipboard()->setImage(PictureImage(content, PicturePalette(pictureColours_, false)));
}

void Tww::PrintPicture() { PrintPicture(shown_); }

void Tww::PrintPicture(const TPictureContent& content) {
    if (content.width <= 0) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName("ringvib");
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // The vector picture, as large as the page allows with its proportions kept.
    QSvgRenderer svg(PictureSvg(content, PicturePalette(pictureColours_, true)));
    QPainter painter(&printer);
    const QRect page = painter.viewport();
    QSize size(content.width, content.height);
    size.scale(page.size(), Qt::KeepAspectRatio);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
}

std::optional<TCase> Tww::CaseFromBoxes() {
    QLineEdit* bad = nullptr;
    QString message;
    try {
        return calc_.BoxesCase(*this);
    } catch (const TBoxConvertError& e) {
        bad = BoxWidget(e.Box());
        message = ConvertErrorMessage(e.Box(), QString::fromStdString(e.Text()), calc_.separator);
    } catch (const TNegativeInput& e) {
        bad = BoxWidget(e.Box());
        message = NegativeConstantMessage(e.Box(), bad->text());
    } catch (const TPhaseConvertError& e) {
        bad = eF->lineEdit();
        message = PhaseConvertErrorMessage(QString::fromStdString(e.Text()), calc_.separator);
    } catch (const TRefusedForce&) {
        message = RefusedForceMessage();
    } catch (const TItemError& e) {
        message = ItemErrorMessage(e, calc_.params.N);
        ShowBadCell(e);
    } catch (const TSectionConflict& e) {
        bad = BoxWidget(e.Box());
        message = SectionConflictMessage(e.Box(), MW->Section());
    }
    reporter_(windowTitle(), Tr("ringvib", "Расчёт не сохранён. ") + message);
    // The user goes on where the fault is, as after a run.
    if (bad) {
        bad->setFocus();
        bad->selectAll();
    }
    return std::nullopt;
}

bool Tww::SaveCase(const QString& fileName) {
    const std::optional<TCase> c = CaseFromBoxes();
    return c && WriteCaseFile(fileName, *c);
}

bool Tww::WriteCaseFile(const QString& fileName, const TCase& boxes) {
    // The boxes' case with the report's title block as the session holds it.
    TCase c = boxes;
    c.report = reportFields_;
    QString reason;
    if (WriteWholeFile(fileName, QByteArray::fromStdString(WriteCase(c)), reason)) {
        caseFile_ = QFileInfo(fileName).fileName();
        case_ = c;
        return true;
    }
    reporter_(windowTitle(), SaveErrorMessage(fileName, reason));
    return false;
}

bool Tww::OpenCase(const QString& fileName) {
    TCase c;
    try {
        // A value no run would take is a bad file like any other: the boxes stay as they are.
        c = ::OpenCase(std::filesystem::path(QFile::encodeName(fileName).toStdString()));
    } catch (const TCaseError& e) {
        reporter_(windowTitle(), CaseErrorMessage(fileName, e, calc_.separator));
        return false;
    }
    caseFile_ = QFileInfo(fileName).fileName();
    case_ = c;
    // The case's title block is the next report's (a case without one leaves its fields empty).
    reportFields_ = c.report;
    // The exact values, as if typed in full: this run uses them to the bit, and then shows So .. Q in
    // their display formats like every run; an optional input left empty in the file, empty.
    for (const TInput& input : Inputs) {
        const std::optional<double> value = InputValue(c.params, input);
        SetBoxText(input.box, value ? ExactNumber(*value, calc_.separator) : std::string());
    }
    for (const TChoice& choice : Choices) SetChoice(choice.id, choice.get(c.params));
    SetListCells(TListId::Attachments, AttachmentCells(c.params.Attachments, calc_.separator));
    SetListCells(TListId::Forces, ForceCells(c.params.Forces, calc_.separator));
    MW->SetSection(c.params.Section);
    SetPhase(c.phase);
    bSClick();
    return true;
}

void Tww::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void Tww::dropEvent(QDropEvent* event) {
    const QString fileName = DroppedFile(event->mimeData());
    if (fileName.isEmpty()) return;
    event->acceptProposedAction();
    OpenCase(fileName);
}
