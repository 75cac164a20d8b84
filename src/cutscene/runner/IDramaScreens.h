#pragma once
// The cutscene screens as the helper opens and closes them. The cutscene screen folder
// implements this and installs it with DramaHelper::SetScreens; without one, every call
// does nothing (tools, tests), and the named panels are still opened by the helper itself.

#include <functional>

namespace Drama
{

class DialogTextEventData;
class DramaLoadingEventData;
class GiveItemEventData;
class ChatDlgUI;

class IDramaScreens
{
public:
    virtual ~IDramaScreens() = default;
    virtual void OpenBgUI(const DramaLoadingEventData& data) = 0;
    virtual void CloseBgUI() = 0;
    virtual void ShowDramaLoadingUI(const DramaLoadingEventData& data) = 0;
    virtual void CloseDramaLoadingUI() = 0;
    virtual void OpenPictureUI(const GiveItemEventData& data) = 0;
    virtual void ClosePictureUI() = 0;
    virtual void ShowNpcDialogUI(const DialogTextEventData& data) = 0;
    virtual void HideNpcDialogUI() = 0;
    // Hands a new chat bubble to the callback once its template has loaded.
    virtual void GetChatDlg(std::function<void(ChatDlgUI*)> callback) = 0;
};

} // namespace Drama
