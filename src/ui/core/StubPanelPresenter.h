#pragma once
// Presenter of a panel whose screen is not built yet: its children "_StubTitle" and
// "_StubData" show the panel's name and its open data as text.

#include "ui/core/PresenterBase.h"

#include <string>

namespace Orvik
{
class StubPanelPresenter final : public PresenterBase
{
public:
    void OnShow() override;
    // The open data as text: JSON, text and numbers as they are; anything else by its kind.
    static std::string DataText(const std::any& data);
};
} // namespace Orvik
