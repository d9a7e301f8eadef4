#pragma once
// The factory of the facades over the installed native ads service (platform/nativeads).
#include "adclient/IQAdsInstanceFactory.h"

class DesktopQAdsInstanceFactory : public IQAdsInstanceFactory {
public:
    std::shared_ptr<IQAdsSdkFacade> BuildQAdsSdkFacade() override;
    std::shared_ptr<IQAdsAdFacade> BuildQAdsAdFacade() override;
};
