#pragma once
// One HTTP exchange driven by the web-request component's libcurl multi handle, which is
// pumped once per frame (never blocking). Routines wait on it with
// Wait::Until([op] { return op->IsDone(); }). Answers are read on the main thread.

#include "platform/engine/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{
enum class HttpOutcome : int32_t
{
    InProgress = 0,
    Success = 1,      // a 1xx-3xx status
    HttpError = 2,    // a status of 400 or more; the body is kept
    NetworkError = 3, // no answer: refused, unresolved, broken, aborted
    Timeout = 4,
};

class HttpOperation
{
public:
    bool IsDone() const { return m_Outcome != HttpOutcome::InProgress; }
    HttpOutcome Outcome() const { return m_Outcome; }
    bool IsSuccess() const { return m_Outcome == HttpOutcome::Success; }
    bool IsHttpError() const { return m_Outcome == HttpOutcome::HttpError; }
    // Network errors include time-outs, as the callers treat both alike.
    bool IsNetworkError() const { return m_Outcome == HttpOutcome::NetworkError || m_Outcome == HttpOutcome::Timeout; }
    bool IsTimeout() const { return m_Outcome == HttpOutcome::Timeout; }
    long StatusCode() const { return m_StatusCode; }
    const std::vector<uint8_t>& Bytes() const { return m_Body; }
    std::string Text() const { return std::string(m_Body.begin(), m_Body.end()); }
    const std::string& Error() const { return m_Error; }
    const std::string& Url() const { return m_Url; }

private:
    friend class HttpClient;
    std::string m_Url;
    HttpOutcome m_Outcome = HttpOutcome::InProgress;
    long m_StatusCode = 0;
    std::vector<uint8_t> m_Body;
    std::string m_Error;
};

// The wait a routine yields for an exchange; it resumes in the first routines step after
// the web-request update saw the exchange finish.
inline Wait WaitFor(std::shared_ptr<HttpOperation> operation)
{
    return Wait::Until([operation = std::move(operation)] { return operation->IsDone(); });
}

// One part of a multipart/form-data body; a file part when fileName is set.
struct HttpFormPart
{
    std::string name;
    std::string fileName;
    std::string contentType; // none: libcurl's default for the part
    std::vector<uint8_t> data;
};

struct HttpRequestSpec
{
    std::string url;
    bool post = false;
    std::vector<uint8_t> body;
    std::string contentType;      // for POST; "application/octet-stream" when empty
    float timeoutSeconds = 30.0f; // real seconds for the whole exchange; 0 means none
    // Non-empty: a POST of these parts, encoded by libcurl (body and contentType unused).
    std::vector<HttpFormPart> form;
    std::vector<std::string> headers; // extra "Name: value" lines
};
} // namespace Platform
