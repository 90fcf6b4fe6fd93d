/*
 * Holds the one instance of each converter registry and of the levels converter, made on the first
 * call of its GetInstance. Registering takes ownership and refuses null. Converters add up in the
 * order they come, whereas a new config replaces the one before.
 */
#include "importer/IRixConverterInterface.h"
#include "importer/RixLevelsConverter.h"

namespace tec {

RixConverterInterfaceManager* RixConverterInterfaceManager::GetInstance()
{
    static RixConverterInterfaceManager manager;
    return &manager;
}

bool RixConverterInterfaceManager::Register(vela::OwnerPtr<IRixConverterInterface> opConverter)
{
    if (!opConverter)
        return false;
    m_converters.push_back(std::move(opConverter));
    return true;
}

RixConverterConfigInterfaceManager* RixConverterConfigInterfaceManager::GetInstance()
{
    static RixConverterConfigInterfaceManager manager;
    return &manager;
}

bool RixConverterConfigInterfaceManager::Register(vela::OwnerPtr<IRixConverterConfig> opConfig)
{
    if (!opConfig)
        return false;
    // The former config is destroyed here, so pointers to it must not be kept across a
    // registration.
    m_opConfig = std::move(opConfig);
    return true;
}

RixLevelsConverter* RixLevelsConverter::GetInstance()
{
    static RixLevelsConverter levels;
    return &levels;
}

} // namespace tec
