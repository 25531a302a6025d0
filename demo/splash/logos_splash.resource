<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The distributor's splash, first of the chain when the splash group is there. -->
	<resource name="portal_logo" type="scene_resource">
		<geometry name="bg" model="logo_bg" motion="m_show" local="1 0 0 0 1 0 0 0 1 512 384 10">
			<add_motion name="appear" first="0" last="1" length="0.5"/><add_motion name="working" first="1" last="2" length="1.5"/><add_motion name="disappear" first="2" last="3" length="0.5"/>
		</geometry>
		<geometry name="logo" model="logo_portal" motion="m_show" local="1 0 0 0 1 0 0 0 1 512 384 0">
			<add_motion name="appear" first="0" last="1" length="0.5"/><add_motion name="working" first="1" last="2" length="1.5"/><add_motion name="disappear" first="2" last="3" length="0.5"/>
			<text name="name" model="frame_400_40" local="1 0 0 0 1 0 0 0 1 0 -88 -1" font_id="1" alignment="cc" text_id="logos\portal"/>
		</geometry>
	</resource>
	<!-- The developer's splash in the chain that starts with the distributor's. -->
	<resource name="ovimex_logo_splash" type="scene_resource">
		<geometry name="bg" model="logo_bg" motion="m_show" local="1 0 0 0 1 0 0 0 1 512 384 10">
			<add_motion name="appear" first="0" last="1" length="0.5"/><add_motion name="working" first="1" last="2" length="1.5"/><add_motion name="disappear" first="2" last="3" length="0.5"/>
		</geometry>
		<geometry name="logo" model="logo_ovimex" motion="m_show" local="1 0 0 0 1 0 0 0 1 512 384 0">
			<add_motion name="appear" first="0" last="1" length="0.5"/><add_motion name="working" first="1" last="2" length="1.5"/><add_motion name="disappear" first="2" last="3" length="0.5"/>
			<text name="name" model="frame_400_40" local="1 0 0 0 1 0 0 0 1 0 -88 -1" font_id="1" alignment="cc" text_id="logos\ovimex"/>
		</geometry>
	</resource>
</resources>
