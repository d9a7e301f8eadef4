/*
 * Builds the desktop facades; the SDK one comes from Make(), as its shared_from_this() needs a
 * shared_ptr owner.
 */
#include "adclient/DesktopQAdsInstanceFactory.h"

#include "adclient/DesktopQAdsAdFacade.h"
#include "adclient/DesktopQAdsSdkFacade.h"

std::shared_ptr<IQAdsSdkFacade> DesktopQAdsInstanceFactory::BuildQAdsSdkFacade() {
    return DesktopQAdsSdkFacade::Make();
}

std::shared_ptr<IQAdsAdFacade> DesktopQAdsInstanceFactory::BuildQAdsAdFacade() {
    return std::make_shared<DesktopQAdsAdFacade>();
}
