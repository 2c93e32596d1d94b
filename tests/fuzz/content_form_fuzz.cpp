// The content server's form on bodies from nowhere.
#include "ContentForm.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Hands arbitrary bytes to AnswerForm as the request body, then dumps the answer's data, so that
// building and printing it both run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const auto answer = gamemanager::AnswerForm(body, "plate-sprint.localhost", "Privacy Policy", "We keep your scores.");
    (void)answer.data.dump();
    return 0;
}
