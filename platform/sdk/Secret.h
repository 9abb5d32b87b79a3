// A key or token from the settings file. It cannot be streamed or formatted, so it never
// reaches a log by accident; only the SDK call that needs it reads it.
#pragma once

#include <string>

namespace sdk {

class Secret {
public:
    Secret() = default;
    explicit Secret(std::string value) : value_(std::move(value)) {}

    bool empty() const { return value_.empty(); }
    // For the one call that hands the value to its SDK.
    const std::string& Reveal() const { return value_; }

    bool operator==(const Secret& other) const = default;

private:
    std::string value_;
};

}  // namespace sdk
