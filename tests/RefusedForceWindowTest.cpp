// The window refuses a force across the plane on a ring held in its plane with its message, and keeps
// the last run's results.
#include <gtest/gtest.h>

#include <QComboBox>

#include "tests/WindowFixture.h"
#include "ui/ModelWindow.h"
#include "ui/Unit1.h"
#include "ui/WindowTexts.h"

namespace {

using RefusedForceWindowTest = TWindowTest;

TEST_F(RefusedForceWindowTest, StartSaysWhyAndKeepsTheLastRun) {
    Start();
    ASSERT_TRUE(messages.isEmpty());
    const TRingParams before = ww->Calc().params;
    ww->ModelWindow()->ChoiceBox(TChoiceId::Force)->setCurrentIndex(static_cast<int>(TForceDirection::Normal));
    ww->ModelWindow()->ChoiceBox(TChoiceId::Support)->setCurrentIndex(static_cast<int>(TSupport::InPlane));
    Start();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], RefusedForceMessage());
    EXPECT_TRUE(messages[0].contains(QString::fromUtf8("удержано в своей плоскости"))) << messages[0].toStdString();
    EXPECT_TRUE(SameInputs(ww->Calc().params, before));
    EXPECT_TRUE(ww->Calc().hasResults) << "the last run's results stay";
    // Either choice back, and the run goes.
    ww->ModelWindow()->ChoiceBox(TChoiceId::Support)->setCurrentIndex(static_cast<int>(TSupport::Free));
    Start();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(ww->Calc().params.Force, TForceDirection::Normal);
}

} // namespace
