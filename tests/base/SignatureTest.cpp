/*
 * Signs texts with a fresh private key and checks that Verify returns them under the matching
 * public key, and returns nothing for altered or shortened input or another key.
 */
#include "base/Signature.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kelm {
namespace {

TEST(Signature, OnlyWhatTheKeysOwnerSignedComesThroughWhole) {
  const std::string key = Signature::NewPrivateKey();
  const std::string publicKey = Signature::PublicKeyOf(key);
  for (const std::string text : {"", "print(12)"}) {
    // The optional matters for the empty text: once verified it is a present, empty value, while a
    // refusal holds no value.
    EXPECT_EQ(Signature::Verify(Signature::Sign(text, key), publicKey), std::optional<std::string_view>(text)) << text;
  }

  const std::string signedText = Signature::Sign("print(12)", key);
  std::string altered = signedText;
  altered.back() = '3';
  const std::string stranger = Signature::PublicKeyOf(Signature::NewPrivateKey());
  const std::pair<std::string, std::string> refused[] = {
      {altered, publicKey},
      {signedText, stranger},
      {signedText, "not a key"},
      {signedText, ""},
      {signedText.substr(0, 63), publicKey},
  };
  for (const auto& [text, withKey] : refused) EXPECT_FALSE(Signature::Verify(text, withKey)) << withKey;
}

}  // namespace
}  // namespace kelm
