/*
 * Keeps the text, whether Set shows and whether Set is usable as three separate states. Typing
 * updates the first two; only the end of an edit changes the third, so text typed after a
 * rejection shows Set again but CanSave stays false until EndEdit passes.
 */
#include "hud/setting/ProfileNameForm.h"

#include "localserver/NickNameRules.h"
#include "platform/core/Log.h"

namespace Orvik
{
void ProfileNameForm::Changed(const std::string& typed)
{
    // The field holds at most the servers' bound, so a typed name is never refused for length.
    m_Text = LocalServer::NickNameRules::FirstCodePoints(LocalServer::NickNameRules::RemoveTypingChars(typed),
                                                         LocalServer::NickNameRules::MaxNickNameLength);
    m_SetShown = !m_Text.empty();
}

bool ProfileNameForm::EndEdit(const std::vector<std::string>& blockedWords)
{
    if (LocalServer::NickNameRules::HasBlockedWord(m_Text, blockedWords))
    {
        m_Text.clear();
        m_SetShown = false;
        m_Interactable = false;
        Platform::Log::Error("Profile name refused: it holds a blocked word");
        return false;
    }
    // A name that passes makes Set usable again after an earlier rejection.
    m_Interactable = true;
    return true;
}

void ProfileNameForm::PutRandom(const std::string& name, const std::vector<std::string>& blockedWords)
{
    Changed(name);
    EndEdit(blockedWords);
    m_SetShown = !m_Text.empty();
}

std::optional<int> ProfileNameForm::DrawNameId(int rowCount, const std::function<int(int, int)>& uniform)
{
    // Ids start at 1, and a draw outside the range is dropped: with 50 rows, 1 and 50 are
    // accepted, 0 and 51 give none.
    if (rowCount < 1 || !uniform) return std::nullopt;
    const int id = uniform(1, rowCount);
    return id >= 1 && id <= rowCount ? std::optional<int>(id) : std::nullopt;
}

std::optional<ProfileSave> ProfileSaveOnClose(const std::string& storedName, const std::string& storedHead,
                                              const std::string& selectedHead)
{
    // Stored head "3" with selection "" or "3" sends nothing; selection "5" sends "5" with the
    // stored name, so a name typed but not set is not saved.
    const std::string head = selectedHead.empty() ? storedHead : selectedHead;
    if (head == storedHead) return std::nullopt;
    return ProfileSave{storedName, head};
}
} // namespace Orvik
