#pragma once
// One request per press: a button that sent a request stays dead until the answer; a failed
// answer brings it back and shows why. An answer that comes after the panel closed (Cancel,
// or the press destroyed) is dropped.

#include <functional>
#include <memory>

namespace Orvik::Level
{

class PanelPress
{
public:
    using Done = std::function<void(bool ok, int code)>;

    ~PanelPress() { Cancel(); }

    // Runs send(done) unless a request is pending. Returns whether the press was taken.
    bool Press(const std::function<void(Done done)>& send, std::function<void()> onSuccess,
               std::function<void(int code)> onFailure)
    {
        if (m_State->pending || !send) return false;
        m_State->pending = true;
        std::weak_ptr<State> weak = m_State;
        const unsigned token = ++m_State->token;
        send(
            [weak, token, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](bool ok, int code)
            {
                auto state = weak.lock();
                if (!state || state->token != token || !state->pending) return;
                state->pending = false;
                if (ok)
                {
                    if (onSuccess) onSuccess();
                }
                else if (onFailure)
                    onFailure(code);
            });
        return true;
    }
    void Cancel()
    {
        m_State->pending = false;
        ++m_State->token;
    }
    bool pending() const { return m_State->pending; }

private:
    struct State
    {
        bool pending = false;
        unsigned token = 0;
    };
    std::shared_ptr<State> m_State = std::make_shared<State>();
};

} // namespace Orvik::Level
