#pragma once
// The two actions with fixed ends: the null action finishes as soon as it
// starts; the assert action never finishes and keeps its worker busy until
// the worker is cleared or the action aborted.

#include <string>

#include "core/actions/ActionBase.h"
#include "core/tree/Holder.h"

namespace Core {

class CNullAction : public CActionBase {
public:
    static THolder<CNullAction> Create();
    void Start() override { SetFinished(); }
};

THolder<CNullAction> CreateNullAction();

class CAssertAction : public CActionBase {
public:
    static THolder<CAssertAction> Create(const std::string& message);

private:
    explicit CAssertAction(const std::string& message) : m_message(message) {}
    std::string m_message;  // kept for a debugger's eyes only
};

}  // namespace Core
