#pragma once

#include <string>
#include <utility>
#include <vector>

// Built-in secrets of the device family: the channel encryption key that new configurations get,
// the factory password and the factory secrets of DS1961 keys. They live only here; the desktop
// program may replace them at start-up from its settings, so no other code holds a copy.
namespace zorvel::model {

struct BuiltinSecrets {
    std::string channelKey;       // CP1251; default of `gk`[1..4].1 in new configurations
    std::string factoryPassword;  // CP1251; the password a configuration must not keep
    // The secrets DS1961 keys come with from the factory, 16 hexadecimal digits each; a
    // configuration with copy protection must not keep them.
    std::vector<std::string> ds1961FactorySecrets{"5C2E8A17D34B96F0", "B7D13E9A0C58F264"};
};

// The secrets in force; the family's factory values until SetSecrets replaces them.
const BuiltinSecrets& Secrets();

// Replaces the secrets for every configuration built afterwards.
void SetSecrets(BuiltinSecrets secrets);

// Sets secrets for a scope and restores the previous ones, so tests never depend on their order.
class ScopedSecrets {
  public:
    explicit ScopedSecrets(BuiltinSecrets secrets) : saved_(Secrets()) {
        SetSecrets(std::move(secrets));
    }
    ~ScopedSecrets() { SetSecrets(std::move(saved_)); }
    ScopedSecrets(const ScopedSecrets&) = delete;
    ScopedSecrets& operator=(const ScopedSecrets&) = delete;

  private:
    BuiltinSecrets saved_;
};

}  // namespace zorvel::model
