#include "hub/MarketWindowParent.h"

#include "core/text/Format.h"
#include "platform/Random.h"

void CMarketWindowParent::Update(const float& dt) {
    Core::THolder<CMarketWindowParent> self(this);
    CButton::Update(dt);
    CActionWorker::Update(dt);
}

void CMarketWindowParent::OnMouseEnter() {
    if (!m_hoverLocked) CButton::OnMouseEnter();
}

void CMarketWindowParent::OnMouseLeave() {
    if (!m_hoverLocked) CButton::OnMouseLeave();
}

std::string CMarketWindowParent::GetCustomerName(int n) { return Core::Format(std::string("marketCustomer{0}"), n); }

bool CMarketWindowParent::RollChance(int percent) {
    return percent / 100.0 > static_cast<double>(Platform::Rand()) / Platform::RandMax;
}
