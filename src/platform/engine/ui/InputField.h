#pragma once
// A one-line text input. A tap on it takes the typing focus; a tap elsewhere or Enter gives it
// up and ends the edit. While focused it takes the frame's typing from Input: UTF-8 text is
// appended up to the character limit (characters, not bytes; a character that does not fit
// is left out whole), Backspace removes the last character. The text label (if set) shows the
// text; the placeholder object is active only while the text is empty.
// Value-changed listeners run with the new text whenever it changes; end-edit listeners run
// with the text when the focus is given up (tap elsewhere, Enter, another field or
// DeactivateInputField). Disabling or destroying the field drops the focus without events.
// While focused, and given a mark picture, the field is framed by a focus outline and shows a
// caret at the insertion point (the end of the text: typing only appends), blinking half a
// second on and off, on again at each change.

#include "platform/engine/EventTrigger.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

class InputField : public Clonable<InputField, EventTrigger>
{
public:
    using Listener = std::function<void(const std::string& text)>;

    InputField() = default;
    // Copies keep the settings, text, child paths and mark picture; listeners and focus stay
    // behind.
    InputField(const InputField& other);
    ~InputField() override;

    const std::string& Text() const { return m_Text; }
    // Keeps only whole, well-formed characters up to the limit; notifies when the text changed.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    // Characters at most; 0 takes any number.
    int CharacterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int limit);

    // The descendant whose text label shows the text, and the placeholder object, by path
    // from this object ("Text"); found when needed, so a copy finds its own and either may go
    // first. Empty names none.
    void SetTextComponent(std::string labelPath);
    void SetPlaceholder(std::string placeholderPath);

    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool on) { m_Interactable = on; }
    bool IsFocused() const { return m_Focused; }
    // Takes the focus (from any other field) as a tap does.
    void ActivateInputField();
    // Gives the focus up and ends the edit.
    void DeactivateInputField();

    // The picture the caret and the focus outline are drawn with, tinted (a plain white one);
    // empty draws neither.
    void SetMarkSprite(std::string sprite) { m_MarkSprite = std::move(sprite); }
    // Characters before the insertion point.
    size_t CaretIndex() const { return CountCharacters(m_Text); }
    // The caret is drawn this frame (focused, in its on half).
    bool CaretShown() const;
    static constexpr float CaretBlinkSeconds = 0.5f; // on, then off as long
    static constexpr float OutlineWidth = 3.0f;      // canvas units

    void AddValueChangedListener(Listener listener) { m_ValueChanged.push_back(std::move(listener)); }
    void AddEndEditListener(Listener listener) { m_EndEdit.push_back(std::move(listener)); }
    void RemoveAllListeners();

    // Characters (code points) of well-formed UTF-8; malformed bytes are not counted.
    static size_t CountCharacters(std::string_view utf8);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnNotify(EventTriggerType type, const PointerEventData& data) override;
    uint32_t HandledKinds() const override { return PressKinds; }

private:
    // Appends whole characters of text while the limit allows; true when anything was added.
    bool Append(std::string_view text);
    bool RemoveLastCharacter();
    void Changed();
    void Refresh();
    void DropFocus();
    // Makes the caret and the outline when missing, places and shows them while focused,
    // hides them otherwise.
    void UpdateMarks();

    std::string m_Text;
    int m_CharacterLimit = 0;
    std::string m_LabelPath;
    std::string m_PlaceholderPath;
    std::vector<Listener> m_ValueChanged;
    std::vector<Listener> m_EndEdit;
    bool m_Interactable = true;
    bool m_Focused = false;
    std::string m_MarkSprite;
    float m_BlinkSeconds = 0.0f; // since the focus or the last change
};

} // namespace Platform
