/*
 * Encrypts strings and numbers to Base64 text and decrypts them again through OpenSSL. Strings go
 * through RunCipher, which serves both directions, with Base64 on the outside. Integers are first
 * packed into text and then take the path of strings, and floats take the path of integers. The
 * helpers receive their strings by value because Bytes needs a buffer it may write to. Failures in
 * decoding or in the cipher surface as CipherError.
 */
#include "framework/utility/encryption_tool.h"

#include <openssl/evp.h>

#include <bit>

#include "framework/core/settings.h"

namespace Jov::Utility {
namespace {

constexpr std::size_t kKeyLength = 32;
constexpr std::size_t kBlockLength = 16;
constexpr std::size_t kNumberLength = 4;
enum class Direction { Decrypt = 0, Encrypt = 1 };

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string ToBase64(std::string bytes) {
    // Each started group of three bytes makes four letters, and EVP_EncodeBlock adds a closing
    // zero, hence the extra one. Four bytes need 2 * 4 + 1 = 9; the resize then cuts the text to
    // the 8 letters reported.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string text) {
    std::erase_if(text, [](unsigned char letter) { return std::isspace(letter); });
    // OpenSSL decodes padding as zeros wherever it stands.
    const std::size_t padding = text.size() - std::min(text.find('='), text.size());
    // The padding is counted from the first '=' to the end. "QQ==" has 2 and passes; "A=BC" has 3
    // and fails; "AB=C" has 2 but does not end in '=' and fails too.
    const bool well_formed = text.size() % 4 == 0 && padding <= 2 && (padding == 0 || text.back() == '=');
    std::string bytes(text.size(), '\0');
    const int length =
        well_formed ? EVP_DecodeBlock(Bytes(bytes), Bytes(text), static_cast<int>(text.size())) : -1;
    if (length < 0) throw CipherError("The text is not Base64.");
    // The reported length includes the zeros decoded from padding: "QQ==" gives 3 bytes, of which
    // 1 is real.
    bytes.resize(length - padding);
    return bytes;
}

std::string RunCipher(Direction direction, std::string key, std::string input) {
    // Dispose leaves the key empty. OpenSSL is told no key length and would read 32 bytes
    // regardless.
    if (key.empty()) throw CipherError("The cipher has been released.");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 &EVP_CIPHER_CTX_free);
    // Encryption always pads, so the output can outgrow the input by up to a whole block: 16 bytes
    // become 32.
    std::string output(input.size() + kBlockLength, '\0');
    int body = 0;
    int tail = 0;
    const bool worked =
        cipher &&
        EVP_CipherInit_ex(cipher.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr,
                          static_cast<int>(direction)) &&
        EVP_CipherUpdate(cipher.get(), Bytes(output), &body, Bytes(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(cipher.get(), Bytes(output) + body, &tail);
    if (!worked) throw CipherError("The cipher text has the wrong length or was made with another key.");
    // The last step writes behind the body, so both lengths count. Encrypting 20 bytes gives a
    // body of 16 and a tail of 16.
    output.resize(body + tail);
    return output;
}

}  // namespace

EncryptionTool::EncryptionTool() : key_(JovSettings::settings().encryption_key) {
    // Printable ASCII takes one byte per character, so 32 characters are exactly the bytes that
    // AES-256 reads.
    const bool printable =
        std::ranges::all_of(key_, [](char letter) { return letter >= ' ' && letter <= '~'; });
    if (key_.size() != kKeyLength || !printable) {
        throw ArgumentException("The key must be 32 printable ASCII characters.", "encryption_key");
    }
}

std::string EncryptionTool::EncryptString(const std::string& source) const {
    return ToBase64(RunCipher(Direction::Encrypt, key_, source));
}

std::string EncryptionTool::DecryptString(const std::string& source) const {
    return RunCipher(Direction::Decrypt, key_, FromBase64(source));
}

// Numbers are encrypted as the Base64 text of their bytes, the lowest first.
std::string EncryptionTool::EncryptInt(std::int32_t value) const {
    std::string bytes;
    // The cast keeps the lowest eight bits of each shift: 258 becomes the bytes 2, 1, 0, 0.
    for (std::size_t i = 0; i < kNumberLength; ++i) bytes += static_cast<char>(value >> (8 * i));
    return EncryptString(ToBase64(bytes));
}

std::int32_t EncryptionTool::DecryptInt(const std::string& source) const {
    std::string bytes = FromBase64(DecryptString(source));
    if (bytes.size() < kNumberLength) throw CipherError("The cipher text holds no number.");
    std::int32_t value = 0;
    // Bytes are read as unsigned, so one above 127 does not spill its sign into the higher ones. 2
    // and 1 give 2 + 256 = 258.
    for (std::size_t i = 0; i < kNumberLength; ++i) value |= Bytes(bytes)[i] << (8 * i);
    return value;
}

std::string EncryptionTool::EncryptFloat(float value) const {
    // The bit pattern is carried over, not the rounded number, so the same float comes back
    // exactly: 1.0 travels as 1065353216.
    return EncryptInt(std::bit_cast<std::int32_t>(value));
}

float EncryptionTool::DecryptFloat(const std::string& source) const {
    return std::bit_cast<float>(DecryptInt(source));
}

}  // namespace Jov::Utility
