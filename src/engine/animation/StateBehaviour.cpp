/*
 * Maps class names to factories, through which a graph's settings become behaviour objects.
 */
#include "engine/animation/StateBehaviour.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"

namespace {

TextMap<StateBehaviour::Factory>& Factories()
{
    // Built on first use, so registrations during static initialisation find it ready in whatever
    // order they run. A repeated name keeps its first factory.
    static TextMap<StateBehaviour::Factory> factories;
    return factories;
}

} // namespace

bool StateBehaviour::Register(std::string_view className, Factory factory)
{
    return Factories().emplace(className, factory).second;
}

std::unique_ptr<StateBehaviour> StateBehaviour::Make(std::string_view className, const DataNode& settings)
{
    const auto factory = Factories().find(className);
    if (factory == Factories().end())
        settings.Fail(Format("there is no state behaviour called '{0}'", className));
    return factory->second(settings);
}
