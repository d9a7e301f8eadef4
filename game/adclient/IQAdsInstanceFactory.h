/*
 * Returns both facades as shared pointers to interfaces, so callers share ownership and name no
 * platform type.
 */
#pragma once
// Builds a platform's two bridge facades.
#include "adclient/IQAdsAdFacade.h"
#include "adclient/IQAdsSdkFacade.h"

#include <memory>

class IQAdsInstanceFactory {
public:
    virtual ~IQAdsInstanceFactory() = default;
    virtual std::shared_ptr<IQAdsSdkFacade> BuildQAdsSdkFacade() = 0;
    virtual std::shared_ptr<IQAdsAdFacade> BuildQAdsAdFacade() = 0;
};
