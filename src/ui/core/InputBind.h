#pragma once
// Text inputs of bound nodes. Layouts put an input on an image, so a screen finds it on the
// bound image's object and takes its events through these.

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/InputField.h"

#include <functional>
#include <string>

namespace Orvik
{
// The input on the bound node's object, or null (no node, or a layout without an input).
inline Platform::InputField* InputFieldOf(const Platform::Component* bound)
{
    if (bound == nullptr || bound->Object() == nullptr) return nullptr;
    return bound->Object()->GetComponent<Platform::InputField>();
}

// Replaces the input's listeners with these (either may be empty); returns the input or null.
inline Platform::InputField* BindInput(const Platform::Component* bound,
                                       std::function<void(const std::string&)> changed,
                                       std::function<void(const std::string&)> endEdit)
{
    Platform::InputField* field = InputFieldOf(bound);
    if (field == nullptr) return nullptr;
    field->RemoveAllListeners();
    if (changed) field->AddValueChangedListener(std::move(changed));
    if (endEdit) field->AddEndEditListener(std::move(endEdit));
    return field;
}

// Puts text into the input without notifying its listeners (a screen resetting its form).
inline void SetInputText(const Platform::Component* bound, const std::string& text)
{
    if (Platform::InputField* field = InputFieldOf(bound)) field->SetTextWithoutNotify(text);
}
} // namespace Orvik
