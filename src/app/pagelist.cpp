#include "pagelist.h"

#include "tab3d.h"
#include "tabanalysis.h"
#include "tabangles.h"
#include "tabcritical.h"
#include "tabdatabase.h"
#include "tabinputpage.h"
#include "tabreport.h"
#include "tabvelocity.h"

std::vector<PageFactory> windowPages()
{
    return {
        // The joint's tabs.
        pageOf<InputPage>(),
        pageOf<TabAngles>(),
        pageOf<TabVelocity>(),
        pageOf<Tab3D>(),
        pageOf<TabReport>(),
        pageOf<TabDatabase>(),
        // The outer row, after the joint's tab.
        pageOf<TabCritical>(),
        pageOf<TabAnalysis>(),
    };
}
