// A shown main window whose failure reports are collected instead of shown in dialogs.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "ui/Unit1.h"

class TWindowTest : public ::testing::Test {
protected:
    std::unique_ptr<Tww> ww;
    QStringList messages;

    void SetUp() override {
        ww = std::make_unique<Tww>();
        ww->SetReporter([this](const QString&, const QString& message) { messages << message; });
        ww->show();
        QApplication::setActiveWindow(ww.get());
        QApplication::processEvents();
    }
    void TearDown() override { ww.reset(); }

    // A text in the decimal separator of the window (the user's locale).
    QString Loc(const char* text) const {
        return QString::fromUtf8(text).replace('.', QString::fromStdString(ww->Calc().separator));
    }
    void Start() { QTest::mouseClick(ww->bS, Qt::LeftButton); }
    TCalcRun& Calc() { return ww->Calc(); }
    const std::vector<TNodeRec>& Nodes() { return ww->Calc().solver.Nodes; }
    // A key as the keyboard delivers it: to the widget that has the focus.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : ww.get();
        QTest::keyClick(target, key, modifiers);
    }
};
