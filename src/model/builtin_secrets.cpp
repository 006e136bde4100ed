/*
 * Holds the process-wide built-in secrets in one function-local static, created on first use and
 * replaced by assignment.
 */
#include "model/builtin_secrets.h"

#include <utility>

namespace zorvel::model {
namespace {

BuiltinSecrets& Current() {
    static BuiltinSecrets secrets{"7E7E7E7E7E7E7E7E", "47193"};
    return secrets;
}

}  // namespace

const BuiltinSecrets& Secrets() {
    return Current();
}

void SetSecrets(BuiltinSecrets secrets) {
    Current() = std::move(secrets);
}

}  // namespace zorvel::model
