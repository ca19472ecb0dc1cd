#pragma once
// RecordingLinkOpener: records "linkOpener.Open URL" (the link as given, quoted only when it
// holds blanks) and keeps the opened links in order.

#include <string>
#include <vector>

#include "platform/services/link_opener.h"
#include "platform/services/recording/service_recorder.h"

namespace qb {

class RecordingLinkOpener final : public LinkOpener {
public:
    RecordingLinkOpener(ServiceEventQueue& queue, ServiceCallLog& calls)
        : recorder_("linkOpener", queue, calls) {}

    void Open(std::string_view url) override {
        recorder_.Record("Open", {Arg(url)});
        opened_.emplace_back(url);
    }

    const std::vector<std::string>& Opened() const { return opened_; }

private:
    ServiceRecorder recorder_;
    std::vector<std::string> opened_;
};

}  // namespace qb
