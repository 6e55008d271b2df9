#pragma once

#include <QString>
#include <stdexcept>

namespace core {

// A failure that a routine does not handle itself and passes to its caller
// (start-up reports it with the step code under way).
class StepError : public std::runtime_error {
  public:
    explicit StepError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

} // namespace core
