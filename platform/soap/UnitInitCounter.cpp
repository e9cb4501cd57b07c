/*
 * Hands out unit marks and keeps, per thread, the mark of the unit now registering. Scopes must
 * end in reverse order of creation, since each puts back the mark it found. Marks start at 1.
 */
#include "platform/soap/UnitInitCounter.h"

#include <atomic>

#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/TypeRegistry.h"

namespace vorda::soap {
namespace {

thread_local UnitMark registeringUnit = 0;

}  // namespace

UnitMark RegisteringUnit()
{
    return registeringUnit;
}

RegisteringScope::RegisteringScope(UnitMark unit) : previous_(std::exchange(registeringUnit, unit)) {}

RegisteringScope::~RegisteringScope()
{
    registeringUnit = previous_;
}

UnitMark NewUnitMark()
{
    static std::atomic<UnitMark> last{0};
    return ++last;
}

void WithdrawUnit(UnitMark unit)
{
    InvRegistry().Withdraw(unit);
    RemClassRegistry().Withdraw(unit);
}

}  // namespace vorda::soap
