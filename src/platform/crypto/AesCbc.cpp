/*
 * Encrypts and decrypts whole buffers with AES-CBC through OpenSSL's EVP interface. Both
 * directions share Run, which checks the sizes, sets up a context and trims the output to the
 * bytes produced; failures surface as CryptoError.
 */
#include "platform/crypto/AesCbc.h"

#include "platform/crypto/CryptoError.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace platform::crypto {
namespace {

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const EVP_CIPHER* CipherFor(const Bytes& key, const Bytes& iv) {
    // OpenSSL takes the key and vector as bare pointers without lengths, so a short one would be
    // read past its end.
    if (iv.size() != AesCbc::kBlockSize) throw CryptoError("AES-CBC needs a 16-byte initialisation vector");
    switch (key.size()) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            throw CryptoError("AES needs a key of 16, 24 or 32 bytes");
    }
}

Bytes Run(const Bytes& key, const Bytes& iv, const Bytes& input, bool encrypt) {
    const EVP_CIPHER* cipher = CipherFor(key, iv);
    // EVP counts lengths in int; the spare block keeps the padded output's length within int as
    // well.
    if (input.size() > INT_MAX - AesCbc::kBlockSize) throw CryptoError("AES input too long");
    Context context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        throw CryptoError("AES could not be set up");
    }
    // Padding adds 1 to 16 bytes. Encrypting 20 bytes reserves 36; the update writes 16, the final
    // call 16 more, and the resize leaves 32.
    Bytes output(input.size() + AesCbc::kBlockSize);
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        throw CryptoError(encrypt ? "AES encryption failed" : "AES cipher text or padding is wrong");
    }
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

}  // namespace

Bytes AesCbc::Encrypt(const Bytes& key, const Bytes& iv, const Bytes& plain) { return Run(key, iv, plain, true); }

Bytes AesCbc::Decrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher) {
    // Even an empty plain text encrypts to one full block of padding, so an empty cipher text is
    // refused too.
    if (cipher.empty() || cipher.size() % kBlockSize != 0) {
        throw CryptoError("AES cipher text is not a whole number of blocks");
    }
    return Run(key, iv, cipher, false);
}

}  // namespace platform::crypto
