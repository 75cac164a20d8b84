#pragma once

#include "level/result/FailPanelSeams.h"
#include "ui/UIFixture.h"

namespace Testing
{
// A UI world with the fail panels registered; the seams a case set are cleared after it.
class FailPanelFixture : public UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        Orvik::Level::RegisterFailPanels();
    }
    void TearDown() override
    {
        Orvik::Level::FailPanelSeams::Set({});
        UIFixture::TearDown();
    }
};
} // namespace Testing
