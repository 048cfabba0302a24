// The web through libcurl. Certificates are verified, and redirects are not followed: they would carry the token away.
#pragma once

#include <memory>
#include <vector>

#include "platform/http/http_port.h"

namespace platform {

class CurlHttp : public HttpPort {
public:
    CurlHttp();
    ~CurlHttp() override;

    void Send(HttpRequest request, Completion done) override;
    void Pump(float elapsedSeconds) override;

    // For those who hold time still until the replies are in. Neither runs a completion.
    void MoveBytes(int waitMilliseconds);
    std::vector<const HttpRequest*> Unanswered() const;

private:
    class Transfer;

    void* _multi = nullptr;  // made with the first request
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

}  // namespace platform
