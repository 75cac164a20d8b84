#pragma once
// The task model's requests and the head unlock it asks of the settings model.

namespace Orvik::App
{
void WireQuestSeams();
} // namespace Orvik::App
