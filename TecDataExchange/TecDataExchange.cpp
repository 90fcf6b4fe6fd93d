/*
 * Starts the add-in: it announces its name to the add-in manager, then hands the importer one
 * configuration object and the converters. A missing add-in manager is reported but does not stop
 * the registration. The order of the calls in RegisterConverters carries meaning, and the answer
 * to the last one becomes the result of InitializeAddin.
 */
#include "TecDataExchange.h"

#include "Diagnostics.h"
#include "RixConverterConfig.h"
#include "TecRixConverter/RixBeddingConverter.h"
#include "TecRixConverter/RixColumnCapConverter.h"
#include "TecRixConverter/RixColumnConverter.h"
#include "TecRixConverter/RixCombinedStairConverter.h"
#include "TecRixConverter/RixCompositeSwingConverter.h"
#include "TecRixConverter/RixCustomNormalFaceConverter.h"
#include "TecRixConverter/RixDoorConverter.h"
#include "TecRixConverter/RixDoorWinConverter.h"
#include "TecRixConverter/RixEaveConverter.h"
#include "TecRixConverter/RixIsolatedFDConverter.h"
#include "TecRixConverter/RixLineCopingConverter.h"
#include "TecRixConverter/RixLinePostCastStripConverter.h"
#include "TecRixConverter/RixParametricColumnBaseConverter.h"
#include "TecRixConverter/RixParapetConverter.h"
#include "TecRixConverter/RixPileCapConverter.h"
#include "TecRixConverter/RixReinforcementConverter.h"
#include "TecRixConverter/RixSectionlPileConverter.h"
#include "TecRixConverter/RixSumpConverter.h"
#include "TecRixConverter/RixWindowConverter.h"
#include "vela/services/IAddinManager.h"

namespace tec {
namespace {

void InitCommands()
{
    auto* pAddinManager = vela::IAddinManager::Get();
    if (!pAddinManager) {
        ReportAssertion("pAddinManager != nullptr");
        return;
    }
    pAddinManager->AnnounceAddin(L"TecImportRix");
}

// Makes the converter with its default constructor and gives up ownership to the manager. The
// answer is the manager's own.
template <class Converter>
bool Register()
{
    return RixConverterInterfaceManager::GetInstance()->Register(std::make_unique<Converter>());
}

// Within a stage, converters create their elements in this order.
bool RegisterConverters()
{
    // Goes first, so the configuration has been handed over before any converter is.
    RixConverterConfigInterfaceManager::GetInstance()->Register(std::make_unique<RixConverterConfig>());

    // The answers from here on are dropped except the last, so a refused converter does not keep
    // the later ones from being registered. Put a new converter where its elements have to be
    // created; placed at the very end, it also takes over the return value.
    Register<RixPileCapConverter>();
    Register<RixWindowConverter>();
    Register<RixDoorConverter>();
    Register<RixBeddingConverter>();
    Register<RixIsolatedFDConverter>();
    Register<RixSumpConverter>();
    Register<RixCompositeSwingConverter>();
    Register<RixSectionlPileConverter>();
    Register<RixColumnConverter>();
    Register<RixEaveConverter>();
    Register<RixLinePostCastStripConverter>();
    Register<RixParapetConverter>();
    Register<RixDoorWinConverter>();
    Register<RixColumnCapConverter>();
    Register<RixCombinedStairConverter>();
    Register<RixParametricColumnBaseConverter>();
    Register<RixReinforcementConverter>();
    Register<RixLineCopingConverter>();
    return Register<RixCustomNormalFaceConverter>();
}

} // namespace
} // namespace tec

bool InitializeAddin()
{
    tec::InitCommands();
    return tec::RegisterConverters();
}

void UnInitializeAddin() {}
