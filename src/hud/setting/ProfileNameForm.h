#pragma once
// The profile editor's name field and its Set button, apart from the view: the typing
// filter, the blocked-word check at the end of an edit, the random name and whether a save
// may be sent. The editor's check is a convenience; the servers check every name again.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{
class ProfileNameForm
{
public:
    // The field's text changed: symbols removed; Set shows exactly when text is left.
    void Changed(const std::string& typed);
    // Editing ended: a blocked word empties the field and makes Set unusable until the next
    // edit that passes; true when the name passed.
    bool EndEdit(const std::vector<std::string>& blockedWords);
    // A random name was put in (typed and checked like any edit).
    void PutRandom(const std::string& name, const std::vector<std::string>& blockedWords);

    bool CanSave() const { return m_Interactable && !m_Text.empty(); }
    const std::string& Text() const { return m_Text; }
    bool SetShown() const { return m_SetShown; }
    bool SetInteractable() const { return m_Interactable; }

    // A Names row id drawn uniformly from 1 to rowCount, both included (uniform(lo, hi) draws
    // from [lo, hi]); none for an empty table.
    static std::optional<int> DrawNameId(int rowCount, const std::function<int(int, int)>& uniform);

private:
    std::string m_Text;
    bool m_SetShown = false;
    bool m_Interactable = true;
};

// What a closing (or a save) sends: none when nothing changed. A selection that names no
// head keeps the stored head rather than sending none.
struct ProfileSave
{
    std::string name;
    std::string head;
};
std::optional<ProfileSave> ProfileSaveOnClose(const std::string& storedName, const std::string& storedHead,
                                              const std::string& selectedHead);
} // namespace Orvik
