#include "pagelist.h"

#include "tab3d.h"
#include "tabanalysis.h"
#include "tabangles.h"
#include "tabbending.h"
#include "tabcritical.h"
#include "tabdatabase.h"
#include "tabinputpage.h"
#include "tabjointlife.h"
#include "tabreport.h"
#include "tabtravel.h"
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
        pageOf<TabTravel>(),
        pageOf<TabBending>(),
        pageOf<TabJointLife>(),
    };
}
