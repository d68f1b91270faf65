#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Jov::Utility {

// The input is not Base64, has the wrong length or was made with another key.
class CipherError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Turns values into Base64 cipher text and back: AES-256 in ECB mode with the settings' encryption_key.
// That keeps a value from a casual look and no more, since the key comes with the game.
class EncryptionTool {
public:
    EncryptionTool();  // throws ArgumentException unless the key is 32 printable ASCII characters

    std::string EncryptString(const std::string& source) const;
    std::string DecryptString(const std::string& source) const;
    std::string EncryptInt(std::int32_t value) const;
    std::int32_t DecryptInt(const std::string& source) const;
    std::string EncryptFloat(float value) const;
    float DecryptFloat(const std::string& source) const;

    void Dispose() { key_.clear(); }  // any later use throws

private:
    std::string key_;
};

}  // namespace Jov::Utility
