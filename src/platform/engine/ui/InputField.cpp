/*
 * Edits one line of UTF-8 text and draws its focus marks. New text passes through Append, which
 * keeps whole sequences only, and Backspace relies on that. Each frame a focused field first
 * checks that it still holds the engine's text focus and that no press fell outside it, then takes
 * the typing events in order. A change refreshes the label and placeholder before the listeners
 * run. Listeners may change the field, drop its focus or destroy it, so lists and text are copied
 * before the calls and the state is tested again after them.
 */
#include "platform/engine/ui/InputField.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Platform
{
namespace
{
// Length of the well-formed UTF-8 sequence at text[i], or 0 when the bytes there are not one
// (stray continuation, overlong form, surrogate, past U+10FFFF or cut short).
size_t SequenceLength(std::string_view text, size_t i)
{
    // Plain char may be signed, and a byte such as 0xC3 would then compare as negative against the
    // ranges below.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        length = 3;
        // After E0 a second byte below A0 would be an overlong form; after ED one above 9F would
        // be a surrogate.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        length = 4;
        // After F0 a second byte below 90 would be overlong; after F4 one above 8F would pass
        // U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    }
    else
        return 0;
    // Must come before the reads below, which would otherwise run past the end: E2 82 at the end
    // of the text asks for three bytes and has two.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

constexpr const char* CaretName = "Caret";
constexpr const char* OutlineName = "FocusOutline";
constexpr Color OutlineColor{0.25f, 0.6f, 1.0f, 1.0f};

// The outline's four bars, just outside the field's rectangle; the top and bottom ones run
// over the corners.
struct OutlineEdge
{
    const char* name;
    Vector2 anchorMin, anchorMax, pivot;
    bool across; // runs along the width
};
// Each bar is anchored to one edge with its pivot on the side facing the field, so its thickness
// grows outwards.
constexpr OutlineEdge OutlineEdges[] = {
    {"Top", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.0f}, true},
    {"Bottom", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 1.0f}, true},
    {"Left", {0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.5f}, false},
    {"Right", {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.5f}, false},
};

// A plain tinted picture on a rectangle of its own under parent; taps go through it.
SceneObject& MarkObject(Engine& engine, SceneObject& parent, const char* name, const std::string& sprite, Color color)
{
    SceneObject* object = engine.CreateObject(name, &parent);
    object->SetLayer(parent.Layer());
    object->AddComponent<RectTransform>();
    auto* picture = object->AddComponent<SpriteRenderer>();
    picture->SetSprite(sprite);
    picture->SetColor(color);
    picture->SetRaycastTarget(false);
    return *object;
}
} // namespace

InputField::InputField(const InputField& other)
    : Clonable(other), m_Text(other.m_Text), m_CharacterLimit(other.m_CharacterLimit), m_LabelPath(other.m_LabelPath),
      m_PlaceholderPath(other.m_PlaceholderPath), m_Interactable(other.m_Interactable), m_MarkSprite(other.m_MarkSprite)
{
}

InputField::~InputField() = default;

// Skips a malformed byte and tries again at the next, the same steps Append takes, so the two
// agree on what counts towards the limit.
size_t InputField::CountCharacters(std::string_view utf8)
{
    size_t count = 0;
    for (size_t i = 0; i < utf8.size();)
    {
        const size_t length = SequenceLength(utf8, i);
        if (length == 0)
        {
            ++i;
            continue;
        }
        ++count;
        i += length;
    }
    return count;
}

// Compares the stored results, not the argument: with a limit of 3 and "abc" in place, setting
// "abcd" leaves "abc" and notifies nobody.
void InputField::SetText(std::string_view text)
{
    const std::string before = m_Text;
    SetTextWithoutNotify(text);
    if (m_Text != before) Changed();
}

void InputField::SetTextWithoutNotify(std::string_view text)
{
    const std::string incoming(text); // the text may be a view of this one
    m_Text.clear();
    Append(incoming);
    Refresh();
}

void InputField::SetCharacterLimit(int limit)
{
    // A negative limit becomes 0, which means none. The cut below goes through SetText, so
    // value-changed listeners hear of it.
    m_CharacterLimit = limit > 0 ? limit : 0;
    // A shorter limit cuts the text that is already there.
    if (m_CharacterLimit > 0 && CountCharacters(m_Text) > static_cast<size_t>(m_CharacterLimit))
        SetText(std::string(m_Text));
}

void InputField::SetTextComponent(std::string labelPath)
{
    m_LabelPath = std::move(labelPath);
    Refresh();
}

void InputField::SetPlaceholder(std::string placeholderPath)
{
    m_PlaceholderPath = std::move(placeholderPath);
    Refresh();
}

void InputField::RemoveAllListeners()
{
    m_ValueChanged.clear();
    m_EndEdit.clear();
}

bool InputField::Append(std::string_view text)
{
    size_t count = CountCharacters(m_Text);
    bool added = false;
    for (size_t i = 0; i < text.size();)
    {
        const size_t length = SequenceLength(text, i);
        if (length == 0)
        {
            ++i; // malformed bytes never reach the text
            continue;
        }
        // Stops at the first character over the limit; the rest of the text is dropped, not only
        // that character.
        if (m_CharacterLimit > 0 && count >= static_cast<size_t>(m_CharacterLimit)) break;
        m_Text.append(text.substr(i, length));
        ++count;
        added = true;
        i += length;
    }
    return added;
}

bool InputField::RemoveLastCharacter()
{
    if (m_Text.empty()) return false;
    // The text holds only whole sequences: step back over continuation bytes to the lead.
    size_t end = m_Text.size() - 1;
    // Continuation bytes have the form 10xxxxxx. For C3 A9 the step goes from A9 back to C3, and
    // both bytes are erased.
    while (end > 0 && (static_cast<unsigned char>(m_Text[end]) & 0xC0) == 0x80)
        --end;
    m_Text.erase(end);
    return true;
}

void InputField::Changed()
{
    m_BlinkSeconds = 0.0f;
    // Comes before the listeners, so they find the label and placeholder already showing the new
    // text.
    Refresh();
    const std::vector<Listener> listeners = m_ValueChanged; // a listener may change them
    // Each listener gets the text of this change, even when an earlier one sets another.
    const std::string text = m_Text;
    for (const Listener& l : listeners)
        if (l) l(text);
}

void InputField::Refresh()
{
    const SceneObject* self = Object();
    if (self == nullptr) return;
    if (SceneObject* label = m_LabelPath.empty() ? nullptr : self->Find(m_LabelPath))
        if (auto* text = label->GetComponent<TextLabel>()) text->SetText(m_Text);
    if (SceneObject* placeholder = m_PlaceholderPath.empty() ? nullptr : self->Find(m_PlaceholderPath))
        placeholder->SetActive(m_Text.empty());
}

void InputField::ActivateInputField()
{
    if (!m_Interactable || !IsActiveAndEnabled()) return;
    m_Focused = true;
    m_BlinkSeconds = 0.0f;
    // The field that held the focus before is not told here; its own Update finds another holder
    // and ends its edit.
    GetEngine().GetInput().SetTextFocus(this);
    UpdateMarks();
}

void InputField::DeactivateInputField()
{
    // Lets the end-edit listeners run once per edit. The focus is dropped before they are called,
    // so a listener that calls this again returns here.
    if (!m_Focused) return;
    DropFocus();
    const std::vector<Listener> listeners = m_EndEdit;
    const std::string text = m_Text;
    for (const Listener& l : listeners)
        if (l) l(text);
}

void InputField::DropFocus()
{
    m_Focused = false;
    if (Object() == nullptr) return;
    UpdateMarks();
    Input& input = GetEngine().GetInput();
    // Cleared only when still held by this field; otherwise the focus would be taken from the
    // field that has just got it.
    if (input.TextFocus() == this) input.SetTextFocus(nullptr);
}

void InputField::Start()
{
    Refresh();
}

void InputField::Update()
{
    const bool wasFocused = m_Focused;
    if (IsDestroyed() || !m_Focused) return;
    Input& input = GetEngine().GetInput();
    if (input.TextFocus() != this)
    {
        // Another field took the focus: this edit ends.
        DeactivateInputField();
        return;
    }
    // A press outside ends the edit before this frame's typing is read, so that typing is not
    // added.
    if (wasFocused && input.PointerDown() && !HitTest(input.PointerPosition()))
    {
        DeactivateInputField();
        return;
    }
    const std::vector<TextInputEvent>& events = input.TextEvents();
    // Tested before each event, since Enter or a listener may end the focus or destroy the field;
    // the events left over are then not taken.
    for (size_t i = 0; i < events.size() && m_Focused && !IsDestroyed(); ++i)
    {
        const TextInputEvent& e = events[i];
        if (!e.isKey)
        {
            if (Append(e.text)) Changed();
        }
        else if (e.key == KeyCode::Backspace)
        {
            if (RemoveLastCharacter()) Changed();
        }
        else if (e.key == KeyCode::Return)
            DeactivateInputField();
    }
    if (!m_Focused || IsDestroyed()) return;
    m_BlinkSeconds += GetEngine().Clock().UnscaledDeltaTime();
    UpdateMarks();
}

bool InputField::CaretShown() const
{
    // One blink lasts 1 second: at 1.2 the remainder is 0.2 and the caret shows, at 1.7 it is 0.7
    // and the caret is hidden.
    return m_Focused && !m_MarkSprite.empty() &&
           std::fmod(m_BlinkSeconds, 2.0f * CaretBlinkSeconds) < CaretBlinkSeconds;
}

void InputField::UpdateMarks()
{
    SceneObject* self = Object();
    if (self == nullptr || IsDestroyed()) return;
    SceneObject* label = m_LabelPath.empty() ? nullptr : self->Find(m_LabelPath);
    const TextLabel* text = label != nullptr ? label->GetComponent<TextLabel>() : nullptr;
    // With a text label the caret is its child, so it is placed in the label's own space; without
    // one it sits directly under the field.
    SceneObject* caretParent = text != nullptr ? label : self;
    SceneObject* caret = caretParent->Find(CaretName);
    SceneObject* outline = self->Find(OutlineName);
    // Without focus or a picture, marks that exist are hidden and none are made.
    if (!m_Focused || m_MarkSprite.empty())
    {
        if (caret != nullptr) caret->SetActive(false);
        if (outline != nullptr) outline->SetActive(false);
        return;
    }
    Engine& engine = GetEngine();
    if (outline == nullptr)
    {
        outline = engine.CreateObject(OutlineName, self);
        outline->SetLayer(self->Layer());
        outline->AddComponent<RectTransform>()->Stretch();
        for (const OutlineEdge& edge : OutlineEdges)
        {
            auto* bar =
                MarkObject(engine, *outline, edge.name, m_MarkSprite, OutlineColor).GetComponent<RectTransform>();
            bar->SetAnchorMin(edge.anchorMin);
            bar->SetAnchorMax(edge.anchorMax);
            bar->SetPivot(edge.pivot);
            // With a width of 3 the top and bottom bars are 6 longer than the field, 3 past each
            // corner, and the side bars exactly as tall as it.
            bar->SetSizeDelta(edge.across ? Vector2{2.0f * OutlineWidth, OutlineWidth} : Vector2{OutlineWidth, 0.0f});
        }
    }
    outline->SetActive(true);
    const Color ink = text != nullptr ? text->GetColor() : Color{0.1f, 0.1f, 0.1f, 1.0f};
    if (caret == nullptr) caret = &MarkObject(engine, *caretParent, CaretName, m_MarkSprite, ink);
    caret->SetActive(CaretShown());
    // Where the text ends, in the label's space: a left-aligned line starts at the rectangle's
    // left edge, a centred one is centred on the label's origin, a right-aligned one ends at
    // the right edge (as drawing places them); kept inside the rectangle.
    const auto* frame = caretParent->GetComponent<RectTransform>();
    const Rect rect = frame != nullptr ? frame->GetRect() : Rect{};
    // Used as they are when there is no label: 4 units in from the left edge and 0.6 of the
    // height.
    float x = rect.x + 4.0f, height = 0.6f * rect.height;
    if (text != nullptr)
    {
        IRenderer* drawing = engine.Renderer();
        // The renderer measures with the label's font; without a renderer the layout's own measure
        // stands in.
        const float width = text->Text().empty() ? 0.0f
                            : drawing != nullptr ? drawing->MeasureText(text->Text(), text->Font(), text->FontSize()).x
                                                 : MeasureTextLayout(text->Text(), text->FontSize()).x;
        switch (text->Alignment())
        {
        case TextAlignment::Left:
            x = rect.x + width;
            break;
        case TextAlignment::Right:
            x = rect.x + rect.width;
            break;
        default:
            x = width * 0.5f;
            break;
        }
        height = static_cast<float>(text->FontSize()) * 1.1f;
        // The caret stands 2 past the text and at least 1 inside the edges. In a rectangle from
        // -100 to 100, left-aligned text 50 wide gives -50, then -48; right-aligned text gives
        // 102, cut to 99.
        if (rect.width > 0.0f) x = std::clamp(x + 2.0f, rect.x + 1.0f, rect.x + rect.width - 1.0f);
        caret->GetComponent<SpriteRenderer>()->SetColor(ink);
    }
    auto* place = caret->GetComponent<RectTransform>();
    place->SetSizeDelta({2.0f, rect.height > 0.0f ? std::min(height, rect.height) : height});
    // Both values are taken from the rectangle's centre. The wanted height is the origin of the
    // space, 0, hence the bare minus. For a rectangle starting at 0 and 200 wide, x = 52 becomes
    // -48.
    place->SetAnchoredPosition({x - (rect.x + rect.width * 0.5f), -(rect.y + rect.height * 0.5f)});
}

void InputField::OnDisable()
{
    DropFocus();
}

void InputField::OnNotify(EventTriggerType type, const PointerEventData&)
{
    // A click on a field that already has the focus changes nothing, so the blink is not
    // restarted.
    if (type == EventTriggerType::PointerClick && !m_Focused) ActivateInputField();
}

} // namespace Platform
