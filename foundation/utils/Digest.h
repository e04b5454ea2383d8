#pragma once
// Message digests of streams (OpenSSL), as lowercase hexadecimal text.
#include <istream>
#include <string>

namespace zumzum::digest {

/// MD5 of the stream's bytes from its current position to its end: 32 hexadecimal digits.
/// Throws std::runtime_error when reading or hashing fails.
std::string Md5Hex(std::istream& in);
/// SHA-1 of the stream's bytes from its current position to its end: 40 hexadecimal digits.
/// Throws std::runtime_error when reading or hashing fails.
std::string Sha1Hex(std::istream& in);

}  // namespace zumzum::digest
